#pragma once

#include <functional>

namespace forms {

class Timer;

class TimerObserver {
public:
    virtual ~TimerObserver() = default;
    virtual void timerChanged(Timer& timer) = 0;
};

// Raises its Timer event every `interval` milliseconds while enabled,
// through the window's event processing.
class Timer {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    // One tick; the view calls it when the interval has passed.
    void tick();
    std::function<void()> onTimer;

    void setObserver(TimerObserver* observer) { observer_ = observer; }

private:
    bool enabled_ = false;
    int interval_ = 0;
    TimerObserver* observer_ = nullptr;
};

inline void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (observer_) observer_->timerChanged(*this);
}

inline void Timer::setInterval(int milliseconds)
{
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (observer_) observer_->timerChanged(*this);
}

inline void Timer::tick()
{
    if (enabled_ && onTimer) onTimer();
}

}  // namespace forms
