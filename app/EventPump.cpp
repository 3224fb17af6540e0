#include "app/EventPump.h"

#include <QCoreApplication>

#include "platform/forms/FormView.h"
#include "platform/forms/Screen.h"

namespace app {

EventPump::EventPump(forms::Screen& screen, forms::FormView& view)
    : screen_(screen), view_(view), decodeWait_(screen, view)
{
    // Its only job is to wake the wait below once per frame.
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.start(kFrameMilliseconds);
}

void EventPump::present()
{
    screen_.flushDeferredRepaints();
    view_.present();
}

void EventPump::operator()()
{
    // The window's close box, pressed while a picture decoded, is handled now.
    if (decodeWait_.takeDeferredClose()) view_.close();
    present();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    present();
}

}  // namespace app
