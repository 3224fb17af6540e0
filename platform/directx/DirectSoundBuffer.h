#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace audio {
class Mixer;
class PcmVoice;
}  // namespace audio

namespace dx {

// A static sound buffer. Its file was read and checked when it was made; the
// samples are read again when it plays, so a jingle holds no memory until it
// sounds, and afterwards only until it plays again or is released.
class DirectSoundBuffer {
public:
    DirectSoundBuffer(audio::Mixer& mixer, std::string path);
    ~DirectSoundBuffer();

    DirectSoundBuffer(const DirectSoundBuffer&) = delete;
    DirectSoundBuffer& operator=(const DirectSoundBuffer&) = delete;

    // Plays the sound once from its start and returns at once; playing it
    // again while it sounds starts it over. The flags ask for nothing else.
    // A file gone since the buffer was made stays silent, said on stderr.
    void Play(std::int32_t flags);
    bool IsPlaying() const;

private:
    void release();

    audio::Mixer& mixer_;
    std::string path_;
    std::shared_ptr<audio::PcmVoice> voice_;
};

}  // namespace dx
