#pragma once

#include <QTimer>
#include <cstdint>
#include <optional>

#include "app/DecodeWait.h"

namespace forms {
class FormView;
class Screen;
}

namespace app {

// Processes the window's pending events, and lets the main loop sleep
// between them: an idle game draws nothing and wakes for nothing but the
// work it has ahead.
class EventPump {
public:
    EventPump(forms::Screen& screen, forms::FormView& view);

    // Runs every pending event and returns as soon as none is left.
    void operator()();
    // Shows what the pass drew, then waits until an event is pending or
    // `wakeIn` milliseconds have passed (with none given, for an event only).
    // Events that come while it waits are processed before it returns.
    void sleep(std::optional<std::uint32_t> wakeIn);

private:
    void present();
    void replayDeferredClose();

    forms::Screen& screen_;
    forms::FormView& view_;
    QTimer wakeTimer_;
    DecodeWait decodeWait_;
};

}  // namespace app
