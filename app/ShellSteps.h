#pragma once

namespace app {

// The steps of start-up, the main loop and quitting that the picture and
// music sides supply.
class ShellSteps {
public:
    virtual ~ShellSteps() = default;
    virtual void MusicStart() = 0;
    // Ends by turning Running on; throws when a data file or the display cannot be had.
    virtual void InitDirectX() = 0;
    virtual void RenderFrame() = 0;
    virtual void MusicUpkeep() = 0;
    // Before the loop processes its pending events: when there are none, waits
    // for the first to come or for the music upkeep's next work, whichever is
    // first, so an idle game costs nothing.
    virtual void SleepUntilNeeded() = 0;
    virtual void GraphicsRelease() = 0;
    virtual void MusicShutdown() = 0;
};

}  // namespace app
