// Everything that touches SDL lives in this file: the device output and the
// WAV decoding. No SDL type leaves it.

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/Mixer.h"
#include "infrastructure/audio/NullOutput.h"
#include "infrastructure/audio/SdlOutput.h"
#include "infrastructure/audio/WavLoader.h"
#include "infrastructure/system/PlainFile.h"
#include "infrastructure/system/Threads.h"

namespace audio {
namespace {

constexpr int kDeviceBufferFrames = 1024;

// Far beyond any jingle; keeps a wrongly named huge file out of memory.
constexpr std::size_t kMaxWavBytes = 64 * 1024 * 1024;

void MixCallback(void* mixer, Uint8* stream, int bytes)
{
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames);
}

struct WavDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

AudioError WavError(const std::string& path, const char* what)
{
    return AudioError("cannot " + std::string(what) + " the sound file " + path + ": " + SDL_GetError());
}

// 0 when the device cannot be opened; else it plays at once.
SDL_AudioDeviceID OpenDevice(Mixer& mixer)
{
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = MixCallback;
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts to the device's own format behind the callback.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device;
}

// The samples of `data` (`length` bytes as `spec` says) at 16 bits in the
// mixer's channels and rate. A file already in that form, as the game's
// jingles are, is taken as it is.
std::vector<std::int16_t> ConvertedSamples(const std::string& path, const SDL_AudioSpec& spec, const Uint8* data, Uint32 length)
{
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kChannels, kSampleRate);
    if (needed < 0) throw WavError(path, "convert");
    if (needed == 0) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(data);
        return {samples, samples + length / sizeof(std::int16_t)};
    }
    std::vector<Uint8> converted(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::copy(data, data + length, converted.begin());
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) throw WavError(path, "convert");
    const auto* samples = reinterpret_cast<const std::int16_t*>(converted.data());
    return {samples, samples + static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t)};
}

}  // namespace

std::unique_ptr<SdlOutput> SdlOutput::Open(Mixer& mixer)
{
    // Ctrl+C must still end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    const SDL_AudioDeviceID device = OpenDevice(mixer);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlOutput>(new SdlOutput(mixer, device));
}

SdlOutput::SdlOutput(Mixer& mixer, std::uint32_t device)
    : mixer_(mixer), device_(device), deviceThread_(sys::TryStartThread([this](std::stop_token stop) { run(stop); }))
{
}

SdlOutput::~SdlOutput()
{
    deviceThread_.request_stop();
    if (deviceThread_.joinable()) deviceThread_.join();
    // Waits for a running callback to return; none starts afterwards.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlOutput::want(bool open)
{
    {
        std::lock_guard lock(mutex_);
        // Asked on every pass of the main loop: the device thread wakes only for a change.
        if (wanted_ == open) return;
        wanted_ = open;
    }
    changed_.notify_all();
}

void SdlOutput::run(std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return wanted_ != open_; })) {
        open_ = wanted_;
        lock.unlock();
        if (open_) {
            // A device that went away leaves the game silent, as at start-up.
            device_ = OpenDevice(mixer_);
        } else if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
            device_ = 0;
        }
        lock.lock();
    }
}

std::unique_ptr<Output> OpenOutput(Mixer& mixer)
{
    if (auto device = SdlOutput::Open(mixer)) return device;
    return std::make_unique<NullOutput>(mixer);
}

PcmSound LoadWav(const std::string& path)
{
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    // Only a plain file is read: a FIFO or a device in a jingle's place would never end.
    const auto bytes = sys::ReadPlainFile(path, kMaxWavBytes);
    if (!bytes) throw AudioError("cannot read the sound file " + path + ": missing, not a plain file or too large");
    SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!memory || !SDL_LoadWAV_RW(memory, 1, &spec, &raw, &length)) throw WavError(path, "read");
    const std::unique_ptr<Uint8, WavDeleter> data(raw);

    PcmSound sound;
    sound.samples = ConvertedSamples(path, spec, data.get(), length);
    sound.file.sampleRate = spec.freq;
    sound.file.channels = spec.channels;
    sound.file.bitsPerSample = SDL_AUDIO_BITSIZE(spec.format);
    sound.file.floatingPoint = SDL_AUDIO_ISFLOAT(spec.format);
    sound.file.dataBytes = static_cast<std::int32_t>(length);
    return sound;
}

}  // namespace audio
