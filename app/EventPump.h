#pragma once

#include <QTimer>

#include "app/DecodeWait.h"

namespace forms {
class FormView;
class Screen;
}

namespace app {

// Processes the window's pending events. When none is pending it waits for
// the next event or the next display frame (about 16 ms), so the main loop
// keeps its order without holding a processor core for nothing.
class EventPump {
public:
    static constexpr int kFrameMilliseconds = 16;

    EventPump(forms::Screen& screen, forms::FormView& view);
    void operator()();

private:
    void present();

    forms::Screen& screen_;
    forms::FormView& view_;
    QTimer frameTimer_;
    DecodeWait decodeWait_;
};

}  // namespace app
