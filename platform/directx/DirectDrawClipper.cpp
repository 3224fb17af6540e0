/*
 * Works out afresh on each call where a window may be painted, so a moved or newly covered window
 * needs no notice here.
 */
#include "platform/directx/DirectDrawClipper.h"

#include "platform/forms/qt/Screen.h"

namespace dx {

DirectDrawClipper::DirectDrawClipper(forms::Screen& screen, std::shared_ptr<const ReleaseTrace> trace)
    : screen_(screen), trace_(std::move(trace))
{
}

DirectDrawClipper::~DirectDrawClipper() { trace_->released(this); }

QRegion DirectDrawClipper::clipRegion() const
{
    if (window_ == 0) return QRegion();
    const QRegion visible = screen_.clipRegion();
    const QRect window = screen_.toDevice(screen_.windowRect(window_));
    // When the window holds the visible region's whole bounding box, cutting would change nothing
    // and is skipped.
    return window.contains(visible.boundingRect()) ? visible : visible.intersected(window);
}

}  // namespace dx
