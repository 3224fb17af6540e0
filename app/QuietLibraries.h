#pragma once

namespace app {

// A normal run prints nothing on the terminal: the audio probe of SDL and
// ALSA, the synthesiser and GLib keep their messages to themselves unless the
// debug variable is set. Called first thing, before any library starts.
void QuietenLibraries();

}  // namespace app
