#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/forms/qt/CaptionBreak.h"
#include "platform/forms/qt/Fonts.h"

namespace {

// The small buttons' font, as it is drawn at the display ratios players have.
QFont ButtonFontAt(double ratio)
{
    QFont font = forms::ToQFont(forms::Font{8.25, true, false});
    font.setPixelSize(static_cast<int>(11 * ratio + 0.5));
    return font;
}

// ピクチャ読み込み once broke as "ピクチャ読／み込み" at 1× and ran past the
// focus frame at 1.5×: a caption that needs two lines breaks where its
// second phrase starts, the same at every ratio, and each line fits.
TEST(CaptionBreak, aJapaneseCaptionBreaksBetweenItsPhrasesAtEveryRatio)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ピクチャ読み込み", "ピクチャ\n読み込み"},
        {"同じ絵で最初から", "同じ絵で\n最初から"},
        {"別の絵で最初から", "別の絵で\n最初から"},
        {"もう一度", "もう一度"},
        {"正解表示", "正解表示"},
        {"Open picture", "Open picture"},
    };
    for (const double ratio : {1.0, 1.5, 2.0}) {
        const QFontMetrics metrics(ButtonFontAt(ratio));
        // The button's 63 pixels less its bevel and the focus frame's margin.
        const int width = static_cast<int>((63 - 8) * ratio);
        for (const auto& [caption, drawn] : cases) {
            const QString broken = forms::BrokenCaption(QString::fromUtf8(caption), metrics, width);
            EXPECT_EQ(broken, QString::fromUtf8(drawn)) << caption << " at " << ratio;
            for (const QString& line : broken.split(QLatin1Char('\n')))
                if (!line.contains(QLatin1Char(' '))) EXPECT_LE(metrics.horizontalAdvance(line), width) << caption;
        }
    }
}

}  // namespace
