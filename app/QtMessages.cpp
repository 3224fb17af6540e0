/*
 * Filters Qt's messages through one handler whose treatment of fatal ones depends on whether the
 * display has opened yet.
 */
#include "app/QtMessages.h"

#include <QtGlobal>
#include <cstdio>
#include <unistd.h>

#include "game/Texts.h"
#include "infrastructure/system/DebugOutput.h"

namespace app {
namespace {

constexpr int kNoDisplayStatus = 1;

QtMessageHandler qtHandler = nullptr;
bool openingDisplay = true;

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && openingDisplay) {
        // Qt would abort; the player gets one plain line and a plain status.
        if (sys::DebugOutputWanted()) qtHandler(QtWarningMsg, context, message);
        // stderr is unbuffered, so the text is out before _exit, which flushes no streams.
        std::fputs(game::Translated(game::texts::kNoDisplay).c_str(), stderr);
        ::_exit(kNoDisplayStatus);
    }
    if (type == QtFatalMsg || sys::DebugOutputWanted()) qtHandler(type, context, message);
}

}  // namespace

void InstallQtMessageHandler()
{
    openingDisplay = true;
    // Call this once: a second call would store HandleQtMessage as its own qtHandler, and it would
    // call itself.
    qtHandler = qInstallMessageHandler(HandleQtMessage);
}

void DisplayOpened() { openingDisplay = false; }

}  // namespace app
