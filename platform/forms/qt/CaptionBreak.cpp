/*
 * Puts one line break into a caption that is too wide, rating each kana-to-kanji boundary by its
 * distance from the middle.
 */
#include "platform/forms/qt/CaptionBreak.h"

#include <QFontMetrics>
#include <cstdlib>

namespace forms {
namespace {

bool IsKana(QChar c)
{
    return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana;
}

}  // namespace

QString BrokenCaption(const QString& caption, const QFontMetrics& metrics, int width)
{
    if (caption.contains(QLatin1Char(' ')) || metrics.horizontalAdvance(caption) <= width) return caption;
    qsizetype best = -1;
    for (qsizetype at = 1; at < caption.size(); ++at) {
        const bool phraseStarts = caption[at].script() == QChar::Script_Han && IsKana(caption[at - 1]);
        // Both sides are doubled to avoid halves: with 7 characters, position 4 rates 1 and
        // position 2 rates 3. On a tie the earlier position stays.
        if (phraseStarts && (best < 0 || std::abs(2 * at - caption.size()) < std::abs(2 * best - caption.size())))
            best = at;
    }
    if (best < 0) return caption;
    return caption.left(best) + QLatin1Char('\n') + caption.mid(best);
}

}  // namespace forms
