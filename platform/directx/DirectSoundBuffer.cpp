/*
 * Plays a WAV file through a mixer by way of a voice built on demand. The mixer and this buffer
 * share the voice, so it must be taken out of the mixer before it is replaced or dropped.
 */
#include "platform/directx/DirectSoundBuffer.h"

#include <cstdio>

#include "infrastructure/audio/Mixer.h"
#include "infrastructure/audio/PcmVoice.h"
#include "infrastructure/audio/WavLoader.h"

namespace dx {

DirectSoundBuffer::DirectSoundBuffer(audio::Mixer& mixer, std::string path) : mixer_(mixer), path_(std::move(path)) {}

DirectSoundBuffer::~DirectSoundBuffer() { release(); }

void DirectSoundBuffer::Play(std::int32_t /*flags*/)
{
    // A voice that still sounds is already in the mixer, so it is restarted without loading the
    // file or adding it again.
    if (IsPlaying()) {
        voice_->play();
        return;
    }
    // Dropping the finished voice first also means that a failed load leaves no voice, and
    // IsPlaying then answers false.
    release();
    try {
        voice_ = std::make_shared<audio::PcmVoice>(std::make_shared<const audio::PcmSound>(audio::LoadWav(path_)));
    } catch (const audio::AudioError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return;
    }
    voice_->play();
    mixer_.add(voice_);
}

bool DirectSoundBuffer::IsPlaying() const { return voice_ && voice_->playing(); }

void DirectSoundBuffer::release()
{
    if (!voice_) return;
    mixer_.remove(*voice_);
    voice_.reset();
}

}  // namespace dx
