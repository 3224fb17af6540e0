#pragma once

#include <QColor>

#include "platform/forms/Types.h"

namespace forms {

// A design colour (0x00BBGGRR, or a system colour) as Qt's colour.
inline QColor ToQColor(Color color)
{
    if (color == kSystemWindowBackground) return QColor(Qt::white);
    if (color == kSystemWindowText) return QColor(Qt::black);
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace forms
