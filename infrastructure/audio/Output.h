#pragma once

#include <memory>

namespace audio {

class Mixer;

// Where the mixer's sound goes. An output pulls the mixer from its own thread
// while it exists; destroying it stops the pulling before it returns, so the
// mixer must outlive it.
class Output {
public:
    virtual ~Output() = default;
    // False for the null output: time goes on, nothing is heard.
    virtual bool audible() const = 0;
    // Stops pulling the mixer while nothing sounds, so that a silent game
    // costs no wake-ups; wake() starts pulling again. Both return at once.
    virtual void sleep() = 0;
    virtual void wake() = 0;
};

// The sound device, or the null output when no device opens. Never fails.
std::unique_ptr<Output> OpenOutput(Mixer& mixer);

}  // namespace audio
