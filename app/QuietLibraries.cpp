#include "app/QuietLibraries.h"

#include <SDL.h>
#include <cstddef>
#include <dlfcn.h>
#include <fluidsynth.h>

#include "infrastructure/system/DebugOutput.h"

namespace app {
namespace {

// SDL opens ALSA at run time, and ALSA reports a missing sound card through
// its own error handler; the game links neither ALSA nor GLib, so their
// handlers are set through the loader, when the library is there at all.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);
using GlibLogHandler = void (*)(const char*, int, const char*, void*);
using GlibSetDefaultHandler = GlibLogHandler (*)(GlibLogHandler, void*);
using GlibLogWriter = int (*)(int, const void*, std::size_t, void*);
using GlibSetWriter = void (*)(GlibLogWriter, void*, void (*)(void*));
constexpr int kGlibWriterHandled = 1;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void IgnoreGlibMessage(const char*, int, const char*, void*) {}
int IgnoreGlibRecord(int, const void*, std::size_t, void*) { return kGlibWriterHandled; }
void IgnoreSdlMessage(void*, int, SDL_LogPriority, const char*) {}

void QuietenAlsa()
{
    // Kept loaded for the whole run, so SDL finds it with the handler in place.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
}

void QuietenGlib()
{
    // Qt's event loop and file dialog bring GLib in with them.
    void* glib = ::dlopen("libglib-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!glib) return;
    if (auto set = reinterpret_cast<GlibSetDefaultHandler>(::dlsym(glib, "g_log_set_default_handler")))
        set(IgnoreGlibMessage, nullptr);
    // Structured messages (GTK's, through Qt's GTK theme) bypass the default handler.
    if (auto set = reinterpret_cast<GlibSetWriter>(::dlsym(glib, "g_log_set_writer_func")))
        set(IgnoreGlibRecord, nullptr, nullptr);
}

void QuietenSynth()
{
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace

void QuietenLibraries()
{
    if (sys::DebugOutputWanted()) return;
    SDL_LogSetOutputFunction(IgnoreSdlMessage, nullptr);
    QuietenAlsa();
    QuietenGlib();
    QuietenSynth();
}

}  // namespace app
