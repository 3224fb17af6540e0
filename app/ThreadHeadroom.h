#pragma once

namespace app {

// The threads Qt may start and then wait for on a desktop: its display
// connection's event queue, its D-Bus connection's, and its pool's for image
// conversions and smooth scaling, one per processor the game may run on (the
// first frame alone takes several on a machine with many). Where the system
// refuses one, Qt waits for it forever: with no window shown, or mid-game.
int ThreadsQtWaitsFor();

// Whether `count` more threads can run at once beside those running now:
// false under a limit on processes that leaves fewer.
bool CanStartThreads(int count);

}  // namespace app
