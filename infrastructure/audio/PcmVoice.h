#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "infrastructure/audio/PcmSound.h"
#include "infrastructure/audio/Source.h"

namespace audio {

// Plays a decoded sound once from its start. Playing it again while it sounds
// starts it over, as a static sound buffer does.
class PcmVoice final : public Source {
public:
    explicit PcmVoice(std::shared_ptr<const PcmSound> sound);

    // Any thread; returns at once. The next render starts from the first frame.
    void play();
    bool playing() const;

    void render(float* out, int frames) override;
    bool finished() const override;

private:
    std::shared_ptr<const PcmSound> sound_;
    std::atomic<bool> restart_{false};
    std::atomic<bool> playing_{false};
    // The output's thread only: the next frame.
    int position_ = 0;
};

}  // namespace audio
