#include <QStringList>
#include <gtest/gtest.h>

#include "app/UsageText.h"

namespace {

// Lines fill by the columns a terminal gives (two for a Japanese
// character) and break between words: never inside a Latin word or a path,
// a katakana word or a kanji compound, nor before a closing mark.
TEST(UsageText, wrapsByTerminalColumnsBetweenWordsOnly)
{
    struct Case {
        const char* text;
        int columns;
        QStringList lines;
    };
    const Case cases[] = {
        {"ふだんはデスクトップの言語に従います。", 16, {"ふだんは", "デスクトップの", "言語に従います。"}},
        {"一覧、/usr/share/sf2/a.sf2、/usr/share/sf3/b.sf3、FluidSynth の既定", 30,
         {"一覧、/usr/share/sf2/a.sf2、", "/usr/share/sf3/b.sf3、", "FluidSynth の既定"}},
        {"Language to play in: en (English) or ja (Japanese).", 20, {"Language to play in:", "en (English) or ja", "(Japanese)."}},
        {"/a/path/longer/than/the/line", 10, {"/a/path/longer/than/the/line"}},
    };
    for (const Case& c : cases) {
        const QStringList lines = app::WrapToColumns(QString::fromUtf8(c.text), c.columns);
        EXPECT_EQ(lines, c.lines) << c.text << "\n" << lines.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(app::DisplayWidth(QStringLiteral("言語 en")), 7);
}

}  // namespace
