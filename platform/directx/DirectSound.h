#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/directx/DirectSoundBuffer.h"
#include "platform/directx/SoundRecords.h"

namespace audio {
class Mixer;
}

namespace dx {

// The sound object: makes static buffers that play through the one mixer.
// The mixer must outlive it and every buffer it made.
class DirectSound {
public:
    explicit DirectSound(audio::Mixer& mixer) : mixer_(mixer) {}

    // Only recorded: the mixer shares the device with every other program anyway.
    void SetCooperativeLevel(std::uintptr_t hwnd, std::int32_t level);
    std::uintptr_t cooperativeWindow() const { return window_; }
    std::int32_t cooperativeLevel() const { return level_; }

    // Checks the whole WAV file, makes a buffer that plays it and fills in the
    // size and the file's format. Throws DirectXError naming the file when it
    // cannot be read.
    std::shared_ptr<DirectSoundBuffer> CreateSoundBufferFromFile(const std::string& path, DSBUFFERDESC& desc,
                                                                 WAVEFORMATEX& format);

private:
    audio::Mixer& mixer_;
    std::uintptr_t window_ = 0;
    std::int32_t level_ = 0;
};

}  // namespace dx
