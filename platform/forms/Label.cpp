/*
 * Stores a new font size and reports it, unless it is unchanged.
 */
#include "platform/forms/Label.h"

namespace forms {

void Label::setFontSize(double pointSize)
{
    if (pointSize == font_.pointSize) return;
    font_.pointSize = pointSize;
    changed();
}

}  // namespace forms
