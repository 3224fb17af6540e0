/*
 * Checks how a filter string of label and pattern pairs, separated by bars, becomes Qt name
 * filters. The helpers take the patterns out of a finished filter and match file names against
 * them, so the tests judge which files are offered and not how the patterns are spelled.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "platform/forms/qt/FileFilter.h"

namespace {

// The patterns Qt's file dialog reads from a name filter: the last parentheses, split at blanks.
QStringList PatternsOf(const QString& nameFilter)
{
    // The label may hold parentheses of its own, as in "(*.bmp;*.jpg;*.gif) (", so the search runs
    // from the end.
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = nameFilter.lastIndexOf(QLatin1Char(')'));
    return nameFilter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool Offered(const QStringList& patterns, const QString& fileName)
{
    for (const QString& pattern : patterns) {
        // The match is case-sensitive, so PHOTO.JPG passes only if the patterns themselves allow
        // capitals. The expression covers the whole name, which keeps *.jpg from accepting
        // "photo.jpg.txt".
        if (QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(fileName).hasMatch()) return true;
    }
    return false;
}

// A photo straight from a camera is named PHOTO.JPG; the dialog must offer it like photo.jpg.
TEST(FileFilter, offersTheDesignsExtensionsInEitherCaseAndNothingElse)
{
    const QStringList filters = forms::ToQtNameFilters("ピクチャファイル(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif");
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("ピクチャファイル(*.bmp;*.jpg;*.gif) (")));
    const QStringList patterns = PatternsOf(filters[0]);
    for (const char* name : {"photo.jpg", "PHOTO.JPG", "Sky.Gif", "sori.bmp", "写真.JPG"})
        EXPECT_TRUE(Offered(patterns, QString::fromUtf8(name))) << name;
    for (const char* name : {"photo.png", "photo.jpeg", "song.mid", "jpg"})
        EXPECT_FALSE(Offered(patterns, QString::fromUtf8(name))) << name;
}

TEST(FileFilter, keepsEveryEntryOfAFilterWithSeveral)
{
    const QStringList filters = forms::ToQtNameFilters("Midiファイル(*.mid)|*.mid|すべて|*.*");
    // Four parts between the bars make two pairs of label and pattern, hence two filters.
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(Offered(PatternsOf(filters[0]), QStringLiteral("SONG.MID")));
    EXPECT_FALSE(Offered(PatternsOf(filters[0]), QStringLiteral("song.wav")));
    EXPECT_TRUE(Offered(PatternsOf(filters[1]), QStringLiteral("song.wav")));
}

}  // namespace
