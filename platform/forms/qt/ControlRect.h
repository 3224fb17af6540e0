#pragma once

#include <QRect>
#include <cmath>

#include "platform/forms/Control.h"

namespace forms {

// A control's place in whole pixels of the client area.
inline QRect ControlRect(const Control& control)
{
    return QRect(static_cast<int>(std::lround(control.left())), static_cast<int>(std::lround(control.top())),
                 static_cast<int>(std::lround(control.width())), static_cast<int>(std::lround(control.height())));
}

}  // namespace forms
