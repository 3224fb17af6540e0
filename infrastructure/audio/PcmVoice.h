#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "infrastructure/audio/PcmSound.h"
#include "infrastructure/audio/Source.h"

namespace audio {

// Plays a decoded sound once from its start. Playing it again while it sounds
// starts it over, as a static sound buffer does; what it was playing then
// dies away over 8 ms under the new start instead of being cut.
class PcmVoice final : public Source {
public:
    explicit PcmVoice(std::shared_ptr<const PcmSound> sound);

    // Any thread; returns at once. The next render starts from the first frame.
    void play();
    // Any thread; returns at once. The sound dies away over the next 8 ms.
    void fadeOut();
    bool playing() const;

    void render(float* out, int frames) override;
    bool finished() const override;

private:
    void beginFade();
    void mixFade(float* out, int frames);
    void mix(float* out, int from, int frames, int gainFrame) const;

    std::shared_ptr<const PcmSound> sound_;
    std::atomic<bool> restart_{false};
    std::atomic<bool> stop_{false};
    std::atomic<bool> playing_{false};
    std::atomic<bool> fading_{false};
    // The output's thread only: the next frame, and where the fading sound stands.
    int position_ = 0;
    int fadeFrom_ = 0;
    int fadeDone_ = 0;
};

}  // namespace audio
