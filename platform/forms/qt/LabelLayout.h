#pragma once

#include <QRect>
#include <QString>

#include "platform/forms/Label.h"

namespace forms {

// A label's caption as drawn: a carriage return alone starts a new line.
QString LabelText(const Label& label);

// Where a label's text lands, in logical pixels: a self-sizing label takes
// the size of its text.
QRect LabelRect(const Label& label, const QRect& designRect);

// Qt's alignment flags for a label's text.
int LabelAlignment(const Label& label);

}  // namespace forms
