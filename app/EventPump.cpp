#include "app/EventPump.h"

#include <QCoreApplication>

#include "platform/forms/qt/FormView.h"
#include "platform/forms/qt/Screen.h"

namespace app {

EventPump::EventPump(forms::Screen& screen, forms::FormView& view)
    : screen_(screen), view_(view), decodeWait_(screen, view)
{
    // Its only job is to end the wait below when the time has come.
    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
}

void EventPump::present()
{
    screen_.flushDeferredRepaints();
    view_.present();
}

void EventPump::replayDeferredClose()
{
    // The window's close box, pressed while a picture decoded, is handled now.
    if (decodeWait_.takeDeferredClose()) view_.close();
}

void EventPump::operator()()
{
    replayDeferredClose();
    present();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    present();
}

void EventPump::sleep(std::optional<std::uint32_t> wakeIn)
{
    replayDeferredClose();
    present();
    if (wakeIn == 0u) return;
    if (wakeIn) wakeTimer_.start(static_cast<int>(*wakeIn));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wakeTimer_.stop();
}

}  // namespace app
