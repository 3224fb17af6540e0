#pragma once

#include <QString>

class QFontMetrics;

namespace forms {

// A button's caption as it is drawn in `width` pixels. Qt may break Japanese
// between any two characters ("ピクチャ読／み込み"); a caption without blanks
// that needs two lines is broken where a phrase starts instead: before a
// kanji that follows kana, at the place nearest its middle
// ("ピクチャ／読み込み", "同じ絵で／最初から"). Other captions are Qt's to wrap.
QString BrokenCaption(const QString& caption, const QFontMetrics& metrics, int width);

}  // namespace forms
