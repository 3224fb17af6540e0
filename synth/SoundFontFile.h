#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/system/ApartFile.h"
#include "synth/SongNotes.h"
#include "synth/SoundFontRecords.h"

namespace synth {

// A General MIDI sound font file, with its preset, instrument and
// sample tables read and checked. It cuts smaller sound fonts out of itself:
// a song then costs the memory of the instruments it plays, not of all 128.
//
// A cut holds the very presets, instruments and samples of the file, so
// whatever the song selects, the synthesiser finds what it would find in the
// whole file, and plays it the same.
class SoundFontFile {
public:
    // What a file is worth to the synthesiser.
    enum class Fitness {
        Cuttable,
        // Sound but holding what cutting leaves out: 24-bit or ROM samples.
        WholeOnly,
        // No sound font of this format: FluidSynth may know it.
        OtherFormat,
        // Unreadable, cut short, or with tables or samples pointing outside
        // what the file holds: never handed to FluidSynth, which would play
        // silence or garbage from it.
        Broken,
    };
    struct Examined;
    // Reads and checks the file's chunks and tables. Compressed (SF3)
    // samples are cut as they are, still compressed.
    static Examined Examine(const std::string& path);
    // The file, when it can be cut.
    static std::optional<SoundFontFile> Open(const std::string& path);
    // A whole sound font of the presets, every bank's, of the programs these
    // notes strike, with the zones of theirs and of their instruments that the
    // notes reach, and those zones' samples; empty if the file has become
    // unreadable. Notes FluidSynth would play on a substitute preset, for one
    // the file lacks, reach the substitute's zones too.
    std::vector<std::uint8_t> cut(const SongNotes& notes) const;

    // The preset, instrument and sample tables, in the file's order.
    struct Tables {
        std::vector<std::uint8_t> info;  // the INFO list, copied whole
        std::vector<std::uint8_t> phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;

        sf2::Level presets() const
        {
            return {phdr, sf2::kPresetSize, sf2::field::kPresetZones, pbag, pgen, pmod, sf2::kInstrumentGenerator};
        }
        sf2::Level instruments() const
        {
            return {inst, sf2::kInstrumentSize, sf2::field::kInstrumentZones, ibag, igen, imod, sf2::kSampleGenerator};
        }
    };

private:
    SoundFontFile(std::string path, std::uint64_t fileSize, std::uint64_t samplesAt, std::uint64_t sampleCount, Tables tables)
        : path_(std::move(path)), fileSize_(fileSize), samplesAt_(samplesAt), sampleCount_(sampleCount), tables_(std::move(tables))
    {
    }

    bool readSamples(const sys::ApartFile& file, std::uint32_t start, std::uint32_t end, std::vector<std::uint8_t>& into) const;
    // An SF3 sample: the bytes of its Ogg Vorbis stream, padded to an even length.
    bool readCompressedSample(const sys::ApartFile& file, std::uint32_t start, std::uint32_t end,
                              std::vector<std::uint8_t>& into) const;
    bool hasPreset(std::uint32_t bank, std::uint32_t program) const;
    // The notes with those of a program the file lacks moved to FluidSynth's substitute.
    SongNotes withSubstitutes(SongNotes notes) const;

    // Read by a child process of its own (sys::ApartFile) while it is checked
    // and while each cut reads its samples.
    std::string path_;
    std::uint64_t fileSize_;
    std::uint64_t samplesAt_;    // where the 16-bit sample data starts in the file
    std::uint64_t sampleCount_;  // how many samples it holds
    Tables tables_;
};

struct SoundFontFile::Examined {
    std::optional<SoundFontFile> font;  // when Cuttable
    Fitness fitness;
};

inline std::optional<SoundFontFile> SoundFontFile::Open(const std::string& path)
{
    return Examine(path).font;
}

}  // namespace synth
