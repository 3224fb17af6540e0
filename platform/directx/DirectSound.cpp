#include "platform/directx/DirectSound.h"

#include "platform/audio/PcmVoice.h"
#include "platform/audio/WavLoader.h"
#include "platform/directx/DirectXError.h"

namespace dx {
namespace {

void Describe(const audio::PcmSound::FileFormat& file, DSBUFFERDESC& desc, WAVEFORMATEX& format)
{
    desc.lBufferBytes = file.dataBytes;
    format.nFormatTag = file.floatingPoint ? kWaveFormatFloat : kWaveFormatPcm;
    format.nChannels = static_cast<std::int16_t>(file.channels);
    format.lSamplesPerSec = file.sampleRate;
    format.nBitsPerSample = static_cast<std::int16_t>(file.bitsPerSample);
    format.nBlockAlign = static_cast<std::int16_t>(file.channels * file.bitsPerSample / 8);
    format.lAvgBytesPerSec = file.sampleRate * format.nBlockAlign;
}

}  // namespace

void DirectSound::SetCooperativeLevel(std::uintptr_t hwnd, std::int32_t level)
{
    window_ = hwnd;
    level_ = level;
}

std::shared_ptr<DirectSoundBuffer> DirectSound::CreateSoundBufferFromFile(const std::string& path,
                                                                          DSBUFFERDESC& desc,
                                                                          WAVEFORMATEX& format)
{
    try {
        auto sound = std::make_shared<const audio::PcmSound>(audio::LoadWav(path));
        Describe(sound->file, desc, format);
        return std::make_shared<DirectSoundBuffer>(mixer_, std::make_shared<audio::PcmVoice>(std::move(sound)));
    } catch (const audio::AudioError& error) {
        throw DirectXError(error.what());
    }
}

}  // namespace dx
