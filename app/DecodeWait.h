#pragma once

#include <QObject>

namespace forms {
class FormView;
class Screen;
}

namespace app {

// The window's turn while a picture decodes in its own process. Repaints and
// the display are served, so the window never freezes; input, timer ticks and
// closing the window wait for the main loop, so no handler of the game runs
// inside the one that is opening the picture.
class DecodeWait final : public QObject {
public:
    DecodeWait(forms::Screen& screen, forms::FormView& view);
    ~DecodeWait() override;
    DecodeWait(const DecodeWait&) = delete;
    DecodeWait& operator=(const DecodeWait&) = delete;

    void operator()();
    // A close asked for while a picture decoded, still to be handled; taking it clears it.
    bool takeDeferredClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();

    forms::Screen& screen_;
    forms::FormView& view_;
    bool closeDeferred_ = false;
};

}  // namespace app
