#include "app/DecodeWait.h"

#include <QCoreApplication>
#include <QEvent>

#include "decoder/PictureDecoder.h"
#include "platform/forms/qt/FormView.h"
#include "platform/forms/qt/Screen.h"

namespace app {

DecodeWait::DecodeWait(forms::Screen& screen, forms::FormView& view) : screen_(screen), view_(view)
{
    decoder::CurrentDecoderSettings().whileWaiting = [this] { (*this)(); };
}

DecodeWait::~DecodeWait() { decoder::CurrentDecoderSettings().whileWaiting = nullptr; }

void DecodeWait::present()
{
    screen_.flushDeferredRepaints();
    view_.present();
}

void DecodeWait::operator()()
{
    present();
    // Input stays queued and timers stay due until the main loop processes
    // events again; a close request is held back here and replayed there.
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    QCoreApplication::instance()->removeEventFilter(this);
    present();
}

bool DecodeWait::takeDeferredClose()
{
    const bool deferred = closeDeferred_;
    closeDeferred_ = false;
    return deferred;
}

bool DecodeWait::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_ || event->type() != QEvent::Close) return false;
    // Ignored, so that the window stays open until the main loop replays it.
    event->ignore();
    closeDeferred_ = true;
    return true;
}

}  // namespace app
