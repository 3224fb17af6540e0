#pragma once

#include <QRegion>
#include <memory>

#include "platform/directx/ReleaseTrace.h"
#include "platform/forms/Types.h"

namespace forms {
class Screen;
}

namespace dx {

// Confines blits onto the screen to the part of a window that the player
// sees: the window less the visible child windows over it.
class DirectDrawClipper {
public:
    DirectDrawClipper(forms::Screen& screen, std::shared_ptr<const ReleaseTrace> trace);
    ~DirectDrawClipper();
    DirectDrawClipper(const DirectDrawClipper&) = delete;
    DirectDrawClipper& operator=(const DirectDrawClipper&) = delete;

    void SetHWnd(forms::WindowHandle hwnd) { window_ = hwnd; }
    forms::WindowHandle GetHWnd() const { return window_; }

    // Where a blit may paint now, in the screen's device pixels; nothing without a window.
    QRegion clipRegion() const;

private:
    forms::Screen& screen_;
    std::shared_ptr<const ReleaseTrace> trace_;
    forms::WindowHandle window_ = 0;
};

}  // namespace dx
