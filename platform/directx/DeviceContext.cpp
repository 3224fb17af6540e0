/*
 * Points a context at a bitmap's pixels without owning them, and drops its draw target, so it can
 * only be read from afterwards.
 */
#include "platform/directx/DeviceContext.h"

#include "platform/directx/Bitmap.h"

namespace dx {

HBITMAP DeviceContext::select(HBITMAP bitmap)
{
    const HBITMAP previous = selected_;
    selected_ = bitmap;
    source_ = bitmap ? &bitmap->pixels() : nullptr;
    target_ = nullptr;
    size_ = bitmap ? bitmap->size() : QSize();
    return previous;
}

}  // namespace dx
