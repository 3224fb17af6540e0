#include "synth/Synthesiser.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>

#include "infrastructure/audio/AudioFormat.h"
#include "synth/FluidSettings.h"
#include "synth/MemorySoundFonts.h"
#include "synth/OneThreadLoading.h"

namespace synth {
namespace {

constexpr double kFluidSynthDefaultGain = 0.2;
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr int kPitchBendRange = 2;  // semitones
// The reverb's trace of cut notes falls under -70 dB within this time.
constexpr int kReverbTraceFrames = audio::kSampleRate / 2;

// The controllers that "reset all controllers" leaves alone, at their values
// when the synthesiser was made.
enum Controller : int {
    kBankSelect = 0,
    kVolume = 7,
    kExpression = 11,
    kPan = 10,
    kBankSelectLow = 32,
    kVolumeLow = 39,
    kPanLow = 42,
    kFirstSoundController = 70,
    kLastSoundController = 79,
    kFirstEffectDepth = 91,
    kLastEffectDepth = 95,
    kResetAllControllers = 121,
};
constexpr int kFirstVolume = 100;
constexpr int kFullExpression = 127;
// FluidSynth's greatest attenuation, in centibels: 144 dB, silence.
constexpr float kSilentAttenuation = 1440.0f;
constexpr int kCentre = 64;

fluid_settings_t* MakeSettings(int polyphony)
{
    fluid_settings_t* settings = NewFluidSettings();
    if (!settings) return nullptr;
    fluid_settings_setnum(settings, "synth.sample-rate", audio::kSampleRate);
    fluid_settings_setint(settings, "synth.polyphony", polyphony);
    fluid_settings_setnum(settings, "synth.gain", kFluidSynthDefaultGain * kMusicLoudness);
    return settings;
}

}  // namespace

std::unique_ptr<Synthesiser> Synthesiser::Make(bool fromCuts)
{
    LoadOnThisThreadAlone();
    fluid_settings_t* settings = MakeSettings(kPolyphony);
    if (!settings) return nullptr;
    fluid_synth_t* synth = new_fluid_synth(settings);
    auto made = std::unique_ptr<Synthesiser>(new Synthesiser(settings, synth));
    if (!synth) return nullptr;
    if (fromCuts) AddMemorySoundFontLoader(synth, settings);
    return made;
}

std::unique_ptr<Synthesiser> Synthesiser::Load(const std::string& soundFont)
{
    // A sound font that cannot be cut is loaded whole, and a file of another
    // format if FluidSynth knows it; a broken one makes way for the next candidate.
    SoundFontFile::Examined font = SoundFontFile::Examine(soundFont);
    if (font.fitness == SoundFontFile::Fitness::Broken) return nullptr;
    if (!font.font) return LoadWhole(soundFont);
    auto loaded = Make(true);
    if (loaded) loaded->font_ = std::move(font.font);
    return loaded;
}

std::unique_ptr<Synthesiser> Synthesiser::LoadWhole(const std::string& soundFont)
{
    if (!LooksLikeSoundFont(soundFont)) return nullptr;
    auto loaded = Make(false);
    if (!loaded || fluid_synth_sfload(loaded->synth_, soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
    return loaded;
}

SongNotes Synthesiser::loadInstruments(const SongNotes& notes)
{
    if (!font_) return initialInstruments();
    // Once a song has sent one, no later song's notes tell which zones they reach.
    const SongNotes wanted = heardSystemExclusive_.load() ? notes.onEveryKey() : notes;
    const std::vector<std::uint8_t> cut = font_->cut(wanted);
    LoadOnThisThreadAlone();
    const int id = cut.empty() ? FLUID_FAILED : LoadMemorySoundFont(synth_, cut);
    if (id == FLUID_FAILED) return instruments_;
    // Voices still sounding keep the old instruments until they end.
    if (instrumentsId_ != FLUID_FAILED) fluid_synth_sfunload(synth_, instrumentsId_, 0);
    fluid_synth_program_reset(synth_);
    instrumentsId_ = id;
    instruments_ = wanted;
    return instruments_;
}

bool Synthesiser::LooksLikeSoundFont(const std::string& soundFont)
{
    return !soundFont.empty() && fluid_is_soundfont(soundFont.c_str());
}

Synthesiser::~Synthesiser()
{
    if (synth_) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

// As FluidSynth's own player hands a file's events on; the synthesiser
// checks the numbers, and a note on at velocity 0 is a note off.
void Synthesiser::channelMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    const int channel = status & 0x0f;
    switch (status & 0xf0) {
    case 0x80: fluid_synth_noteoff(synth_, channel, data1); break;
    case 0x90: fluid_synth_noteon(synth_, channel, data1, data2); break;
    case 0xa0: fluid_synth_key_pressure(synth_, channel, data1, data2); break;
    case 0xb0: fluid_synth_cc(synth_, channel, data1, data2); break;
    case 0xc0: fluid_synth_program_change(synth_, channel, data1); break;
    case 0xd0: fluid_synth_channel_pressure(synth_, channel, data1); break;
    case 0xe0: fluid_synth_pitch_bend(synth_, channel, (data2 & 0x7f) << 7 | (data1 & 0x7f)); break;
    default: break;
    }
}

void Synthesiser::systemExclusive(std::span<const std::uint8_t> message)
{
    if (!IsResetMessage(message)) heardSystemExclusive_.store(true);
    // A song's messages are at most 2^28 bytes long: the length fits.
    fluid_synth_sysex(synth_, reinterpret_cast<const char*>(message.data()), static_cast<int>(message.size()), nullptr,
                      nullptr, nullptr, 0);
}

float Synthesiser::renderInto(float* out, int frames)
{
    float peak = 0.0f;
    for (int done = 0; done < frames;) {
        const int count = std::min(frames - done, kScratchFrames);
        fluid_synth_write_float(synth_, count, scratch_, 0, 2, scratch_, 1, 2);
        float* target = out + static_cast<std::ptrdiff_t>(done) * audio::kChannels;
        for (int i = 0; i < count * audio::kChannels; ++i) {
            target[i] += scratch_[i];
            peak = std::max(peak, std::abs(scratch_[i]));
        }
        done += count;
    }
    return peak;
}

// A note keeps sounding through the reset of the next pass, and so takes the
// level the reset gives its channel: one held silent by a volume or an
// expression of 0 would burst out. The notes of a channel the reset would
// make louder are silenced for the rest of their sound instead (FluidSynth's
// "all sounds off" spares a note whose channel is silenced this way).
void Synthesiser::silenceNotesAResetWouldRaise()
{
    const int channels = fluid_synth_count_midi_channels(synth_);
    std::vector<bool> raised(static_cast<std::size_t>(channels), false);
    bool any = false;
    for (int channel = 0; channel < channels; ++channel) {
        int volume = kFirstVolume;
        int expression = kFullExpression;
        fluid_synth_get_cc(synth_, channel, kVolume, &volume);
        fluid_synth_get_cc(synth_, channel, kExpression, &expression);
        raised[static_cast<std::size_t>(channel)] = volume < kFirstVolume || expression < kFullExpression;
        any = any || raised[static_cast<std::size_t>(channel)];
    }
    if (!any) return;
    std::array<fluid_voice_t*, kPolyphony> voices{};
    fluid_synth_get_voicelist(synth_, voices.data(), kPolyphony, -1);
    for (fluid_voice_t* voice : voices) {
        if (!voice) break;
        const int channel = fluid_voice_get_channel(voice);
        if (channel < 0 || channel >= channels || !raised[static_cast<std::size_t>(channel)]) continue;
        fluid_voice_gen_set(voice, GEN_ATTENUATION, kSilentAttenuation);
        fluid_voice_update_param(voice, GEN_ATTENUATION);
    }
}

void Synthesiser::releaseAllNotes()
{
    silenceNotesAResetWouldRaise();
    const int channels = fluid_synth_count_midi_channels(synth_);
    for (int channel = 0; channel < channels; ++channel) {
        fluid_synth_cc(synth_, channel, kResetAllControllers, 0);
        fluid_synth_all_notes_off(synth_, channel);
    }
}

// FluidSynth's system reset only releases the ringing notes, and its reverb
// keeps a trace of them in its filters after the reset: either would sound
// whenever the synthesiser next renders, even seconds later. The notes are
// cut, and the synthesiser renders the trace away unheard (a millisecond's work).
void Synthesiser::silence()
{
    fluid_synth_system_reset(synth_);
    fluid_synth_all_sounds_off(synth_, -1);
    for (int done = 0; done < kReverbTraceFrames; done += kScratchFrames)
        fluid_synth_write_float(synth_, kScratchFrames, scratch_, 0, 2, scratch_, 1, 2);
}

// What a system reset sets, channel by channel, with no note cut: the
// controllers, the pedals, the pressures, the pitch bend and its range, the
// data entry's parameter, the bank and program (the drum kit on channel 10).
void Synthesiser::resetChannels()
{
    silenceNotesAResetWouldRaise();
    const int channels = fluid_synth_count_midi_channels(synth_);
    for (int channel = 0; channel < channels; ++channel) {
        fluid_synth_cc(synth_, channel, kResetAllControllers, 0);
        fluid_synth_cc(synth_, channel, kVolume, kFirstVolume);
        fluid_synth_cc(synth_, channel, kVolumeLow, 0);
        fluid_synth_cc(synth_, channel, kPan, kCentre);
        fluid_synth_cc(synth_, channel, kPanLow, 0);
        for (int c = kFirstSoundController; c <= kLastSoundController; ++c) fluid_synth_cc(synth_, channel, c, kCentre);
        for (int c = kFirstEffectDepth; c <= kLastEffectDepth; ++c) fluid_synth_cc(synth_, channel, c, 0);
        fluid_synth_cc(synth_, channel, kBankSelect, 0);
        fluid_synth_cc(synth_, channel, kBankSelectLow, 0);
        fluid_synth_pitch_wheel_sens(synth_, channel, kPitchBendRange);
        const bool drums = channel % 16 == kDrumChannel;
        fluid_synth_set_channel_type(synth_, channel, drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        fluid_synth_bank_select(synth_, channel, drums ? kDrumBank : 0);
        fluid_synth_program_change(synth_, channel, 0);
    }
}

}  // namespace synth
