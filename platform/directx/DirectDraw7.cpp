/*
 * Creates the surfaces and clippers of one screen and hands each the shared release trace. A
 * surface from a file goes through the same CreateSurface as a blank one and is then painted with
 * the loaded picture, so both obey the same size limits.
 */
#include "platform/directx/DirectDraw7.h"

#include "platform/directx/Bitmap.h"
#include "platform/directx/DirectDrawClipper.h"
#include "platform/directx/DirectDrawSurface7.h"
#include "platform/directx/DirectXError.h"

namespace dx {
namespace {

// All the asked bits must be set: width and height together are 6, so a value of 5 (caps and
// width) gives 4 and fails.
bool HasFlags(std::int32_t value, std::int32_t flags) { return (value & flags) == flags; }

bool IsSurfaceSize(std::int32_t width, std::int32_t height) { return decoder::WithinLimits(QSize(width, height)); }

}  // namespace

DirectDraw7::DirectDraw7(forms::Screen& screen, std::shared_ptr<const ReleaseTrace> trace)
    : screen_(screen), trace_(std::move(trace))
{
}

DirectDraw7::~DirectDraw7() { trace_->released(this); }

void DirectDraw7::SetCooperativeLevel(forms::WindowHandle hwnd, std::int32_t level)
{
    if (level != DDSCL_NORMAL) throw DirectXError("SetCooperativeLevel: only windowed co-operation is supported");
    window_ = hwnd;
}

std::shared_ptr<DirectDrawSurface7> DirectDraw7::CreateSurface(const DDSURFACEDESC2& desc)
{
    // The screen is chosen before any size check, because its surface takes its size from the
    // screen and ignores the description's.
    if (HasFlags(desc.lFlags, DDSD_CAPS) && HasFlags(desc.ddsCaps.lCaps, DDSCAPS_PRIMARYSURFACE))
        return std::make_shared<DirectDrawSurface7>(screen_, trace_);
    if (!HasFlags(desc.lFlags, DDSD_WIDTH | DDSD_HEIGHT) || !IsSurfaceSize(desc.lWidth, desc.lHeight)) {
        throw DirectXError("CreateSurface: no surface of " + std::to_string(desc.lWidth) + " x "
                           + std::to_string(desc.lHeight) + " pixels can be made");
    }
    return std::make_shared<DirectDrawSurface7>(QSize(desc.lWidth, desc.lHeight), trace_);
}

std::shared_ptr<DirectDrawSurface7> DirectDraw7::CreateSurfaceFromFile(const std::string& path, DDSURFACEDESC2& desc)
{
    const Bitmap bitmap = LoadBitmap(path, decoder::Origin::GameData);
    // Works on a copy, so a failure further down throws with the caller's description unchanged.
    DDSURFACEDESC2 made = desc;
    made.lFlags |= DDSD_WIDTH | DDSD_HEIGHT;
    // With this capability left in, CreateSurface could return the screen itself and paint would
    // overwrite it.
    made.ddsCaps.lCaps &= ~DDSCAPS_PRIMARYSURFACE;
    // Each side is filled in by itself, without keeping proportions: width 0 and height 100 with a
    // 640 x 480 picture make a 640 x 100 surface.
    if (made.lWidth == 0) made.lWidth = bitmap.size().width();
    if (made.lHeight == 0) made.lHeight = bitmap.size().height();
    auto surface = CreateSurface(made);
    surface->paint(bitmap);
    desc.lWidth = made.lWidth;
    desc.lHeight = made.lHeight;
    return surface;
}

std::shared_ptr<DirectDrawClipper> DirectDraw7::CreateClipper(std::int32_t)
{
    return std::make_shared<DirectDrawClipper>(screen_, trace_);
}

}  // namespace dx
