/*
 * Hands out the drawing and sound objects, passing on references to the one screen and mixer. The
 * release trace is shared with the drawing objects, so it stays alive for their destructors even
 * if this object goes first. The sound object gets no trace.
 */
#include "platform/directx/DirectX7.h"

#include "platform/directx/DirectDraw7.h"
#include "platform/directx/DirectSound.h"
#include "platform/directx/DirectXError.h"
#include "platform/forms/qt/Screen.h"

namespace dx {
namespace {

void RequireDefaultDevice(const std::string& device)
{
    if (!device.empty()) throw DirectXError("no device \"" + device + "\": only the default device exists");
}

}  // namespace

DirectX7::DirectX7(forms::Screen& screen, audio::Mixer& mixer)
    : screen_(screen), mixer_(mixer), trace_(std::make_shared<ReleaseTrace>())
{
}

DirectX7::~DirectX7() { trace_->released(this); }

std::shared_ptr<DirectDraw7> DirectX7::DirectDrawCreate(const std::string& device)
{
    RequireDefaultDevice(device);
    return std::make_shared<DirectDraw7>(screen_, trace_);
}

std::shared_ptr<DirectSound> DirectX7::DirectSoundCreate(const std::string& device)
{
    RequireDefaultDevice(device);
    return std::make_shared<DirectSound>(mixer_);
}

void DirectX7::GetWindowRect(forms::WindowHandle hwnd, RECT& rect) const
{
    const QRect window = screen_.windowRect(hwnd);
    // QRect::right() is left + width - 1, while RECT excludes its right edge, so the edges are
    // added up: left 10 and width 100 give Right 110, not 109.
    rect = RECT{window.left(), window.top(), window.left() + window.width(), window.top() + window.height()};
}

}  // namespace dx
