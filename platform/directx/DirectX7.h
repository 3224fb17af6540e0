#pragma once

#include <memory>
#include <string>

#include "platform/directx/DirectDrawRecords.h"
#include "platform/directx/ReleaseTrace.h"
#include "platform/forms/Types.h"

namespace audio {
class Mixer;
}

namespace forms {
class Screen;
}

namespace dx {

class DirectDraw7;
class DirectSound;

// The root object: makes the drawing object of the window's screen and the
// sound object of the mixer, and tells where windows lie on the screen. The
// screen and the mixer must outlive it and everything it made.
class DirectX7 {
public:
    DirectX7(forms::Screen& screen, audio::Mixer& mixer);
    ~DirectX7();
    DirectX7(const DirectX7&) = delete;
    DirectX7& operator=(const DirectX7&) = delete;

    // "" names the default device, the only one there is.
    std::shared_ptr<DirectDraw7> DirectDrawCreate(const std::string& device);
    std::shared_ptr<DirectSound> DirectSoundCreate(const std::string& device);

    // The window's rectangle in screen pixels, also for a hidden window; an
    // unknown window gives an empty rectangle.
    void GetWindowRect(forms::WindowHandle hwnd, RECT& rect) const;

    // Follows the release of this object and of the drawing objects made through it.
    ReleaseTrace& releaseTrace() { return *trace_; }

private:
    forms::Screen& screen_;
    audio::Mixer& mixer_;
    std::shared_ptr<ReleaseTrace> trace_;
};

}  // namespace dx
