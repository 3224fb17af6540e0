#pragma once

namespace app {

// The threads Qt starts on the way to the first frame on a desktop (its
// display connection's event queue, its D-Bus connection's, two of its
// pool's for image conversions). Where the system refuses one, Qt waits for
// it forever with no window shown.
inline constexpr int kThreadsQtWaitsFor = 4;

// Whether `count` more threads can run at once beside those running now:
// false under a limit on processes that leaves fewer.
bool CanStartThreads(int count);

}  // namespace app
