/*
 * Holds a timer's settings, tells the observer when one takes a different value, and lets tick()
 * run the handler while enabled.
 */
#include "platform/forms/Timer.h"

namespace forms {

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (observer_) observer_->timerChanged(*this);
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (observer_) observer_->timerChanged(*this);
}

void Timer::tick()
{
    if (enabled_ && onTimer) onTimer();
}

}  // namespace forms
