#pragma once

#include <functional>
#include <utility>

namespace dx {

// Tells an observer when an object of the DirectX stand-in goes away, so the
// order in which the game releases them can be followed.
class ReleaseTrace {
public:
    using Observer = std::function<void(const void* object)>;

    void setObserver(Observer observer) { observer_ = std::move(observer); }
    void released(const void* object) const
    {
        if (observer_) observer_(object);
    }

private:
    Observer observer_;
};

}  // namespace dx
