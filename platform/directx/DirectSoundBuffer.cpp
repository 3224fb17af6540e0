#include "platform/directx/DirectSoundBuffer.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/PcmVoice.h"

namespace dx {

DirectSoundBuffer::DirectSoundBuffer(audio::Mixer& mixer, std::shared_ptr<audio::PcmVoice> voice)
    : mixer_(mixer), voice_(std::move(voice))
{
    mixer_.add(voice_);
}

DirectSoundBuffer::~DirectSoundBuffer()
{
    mixer_.remove(*voice_);
}

void DirectSoundBuffer::Play(std::int32_t /*flags*/)
{
    voice_->play();
}

bool DirectSoundBuffer::IsPlaying() const
{
    return voice_->playing();
}

}  // namespace dx
