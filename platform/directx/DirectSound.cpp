/*
 * Creates sound buffers from WAV files after loading each file once to check it and to describe
 * its format to the caller. The samples loaded here are then dropped; the buffer receives just the
 * mixer and the path. Audio errors leave as DirectXError, so callers handle a single type.
 */
#include "platform/directx/DirectSound.h"

#include "infrastructure/audio/WavLoader.h"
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
    // Bytes for one sample on all channels: 2 channels of 16 bits give 4, which at 44100 samples a
    // second makes 176400 bytes a second below.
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
    // LoadWav finishes before Describe writes, so a file it rejects leaves both records as they
    // were.
    try {
        // Read whole once, so a broken file fails here rather than at its first play.
        Describe(audio::LoadWav(path).file, desc, format);
        return std::make_shared<DirectSoundBuffer>(mixer_, path);
    } catch (const audio::AudioError& error) {
        throw DirectXError(error.what());
    }
}

}  // namespace dx
