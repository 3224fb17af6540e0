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
    virtual void GraphicsRelease() = 0;
    virtual void MusicShutdown() = 0;
};

}  // namespace app
