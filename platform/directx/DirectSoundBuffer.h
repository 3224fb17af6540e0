#pragma once

#include <cstdint>
#include <memory>

namespace audio {
class Mixer;
class PcmVoice;
}  // namespace audio

namespace dx {

// A static sound buffer: the whole sound held in memory, ready to play. It
// stays attached to the mixer for its whole life and is silent between plays.
class DirectSoundBuffer {
public:
    DirectSoundBuffer(audio::Mixer& mixer, std::shared_ptr<audio::PcmVoice> voice);
    ~DirectSoundBuffer();

    DirectSoundBuffer(const DirectSoundBuffer&) = delete;
    DirectSoundBuffer& operator=(const DirectSoundBuffer&) = delete;

    // Plays the sound once from its start and returns at once; playing it
    // again while it sounds starts it over. The flags ask for nothing else.
    void Play(std::int32_t flags);
    bool IsPlaying() const;

private:
    audio::Mixer& mixer_;
    std::shared_ptr<audio::PcmVoice> voice_;
};

}  // namespace dx
