#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/directx/DirectDrawRecords.h"
#include "platform/directx/ReleaseTrace.h"
#include "platform/forms/Types.h"

namespace forms {
class Screen;
}

namespace dx {

class DirectDrawClipper;
class DirectDrawSurface7;

// The drawing object of the window's screen: makes the screen's surface,
// off-screen surfaces and clippers. Whatever fails throws DirectXError.
class DirectDraw7 {
public:
    DirectDraw7(forms::Screen& screen, std::shared_ptr<const ReleaseTrace> trace);
    ~DirectDraw7();
    DirectDraw7(const DirectDraw7&) = delete;
    DirectDraw7& operator=(const DirectDraw7&) = delete;

    // Only windowed co-operation (DDSCL_NORMAL) exists here.
    void SetCooperativeLevel(forms::WindowHandle hwnd, std::int32_t level);
    forms::WindowHandle cooperativeWindow() const { return window_; }

    // The screen for DDSCAPS_PRIMARYSURFACE; otherwise a black off-screen
    // surface of the description's height and width.
    std::shared_ptr<DirectDrawSurface7> CreateSurface(const DDSURFACEDESC2& desc);
    // An off-screen surface showing the picture file, stretched onto the
    // description's non-zero height and width; a zero one is taken from the
    // picture. On return the description holds the surface's size.
    std::shared_ptr<DirectDrawSurface7> CreateSurfaceFromFile(const std::string& path, DDSURFACEDESC2& desc);
    std::shared_ptr<DirectDrawClipper> CreateClipper(std::int32_t flags);

private:
    forms::Screen& screen_;
    std::shared_ptr<const ReleaseTrace> trace_;
    forms::WindowHandle window_ = 0;
};

}  // namespace dx
