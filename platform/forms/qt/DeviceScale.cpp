/*
 * Converts positions, rectangles and regions between logical and device pixels. Rectangles are
 * converted by their edges, never by their width, and regions one rectangle at a time. At ratio 1
 * they pass through untouched.
 */
#include "platform/forms/qt/DeviceScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace forms {
namespace {

// Beyond any screen; keeps far-off rectangles from overflowing an int.
constexpr double kDeviceBound = std::numeric_limits<int>::max() / 4;

}  // namespace

// Clamping comes before the cast because converting an out-of-range double to int is undefined. At
// ratio 1.5, 1 lands on 2 and -1 on -1.
int DeviceScale::toDevice(double logical) const
{
    // Half a pixel rounds up, as Qt places its own widgets at fractional ratios.
    return static_cast<int>(std::clamp(std::floor(logical * ratio_ + 0.5), -kDeviceBound, kDeviceBound));
}

QRect DeviceScale::toDevice(const QRect& logical) const
{
    if (isIdentity() || logical.isEmpty()) return logical;
    const int left = toDevice(logical.left());
    const int top = toDevice(logical.top());
    // QRect::right() is the last pixel inside, so the far edge is left plus width, added as
    // doubles to avoid overflow. At 1.5, one-pixel columns at 1 and 2 become 2 to 3 and 3 to 5,
    // with no gap.
    const int right = toDevice(static_cast<double>(logical.left()) + logical.width());
    const int bottom = toDevice(static_cast<double>(logical.top()) + logical.height());
    return QRect(left, top, right - left, bottom - top);
}

QRegion DeviceScale::toDevice(const QRegion& logical) const
{
    if (isIdentity()) return logical;
    QRegion device;
    for (const QRect& rect : logical) device += toDevice(rect);
    return device;
}

QSize DeviceScale::toDevice(QSize logical) const { return toDevice(QRect(QPoint(0, 0), logical)).size(); }

QRect DeviceScale::toLogical(const QRect& device) const
{
    if (isIdentity() || device.isEmpty()) return device;
    // Near edges round down and far edges up. At 1.5, device columns 2 and 3 give logical 1 to 3.
    const int left = static_cast<int>(std::floor(device.left() / ratio_));
    const int top = static_cast<int>(std::floor(device.top() / ratio_));
    const int right = static_cast<int>(std::ceil((static_cast<double>(device.left()) + device.width()) / ratio_));
    const int bottom = static_cast<int>(std::ceil((static_cast<double>(device.top()) + device.height()) / ratio_));
    return QRect(left, top, right - left, bottom - top);
}

QRegion DeviceScale::toLogical(const QRegion& device) const
{
    if (isIdentity()) return device;
    QRegion logical;
    for (const QRect& rect : device) logical += toLogical(rect);
    return logical;
}

}  // namespace forms
