#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "infrastructure/system/ByteOrder.h"

// The records of a sound font's preset, instrument and sample tables, each a
// run of fixed-size little-endian records ending in a terminal one.
namespace synth::sf2 {

inline constexpr std::size_t kPresetSize = 38;      // phdr
inline constexpr std::size_t kZoneSize = 4;         // pbag, ibag
inline constexpr std::size_t kModulatorSize = 10;   // pmod, imod
inline constexpr std::size_t kGeneratorSize = 4;    // pgen, igen
inline constexpr std::size_t kInstrumentSize = 22;  // inst
inline constexpr std::size_t kSampleSize = 46;      // shdr

inline constexpr std::uint16_t kInstrumentGenerator = 41;
inline constexpr std::uint16_t kSampleGenerator = 53;
inline constexpr std::uint16_t kRomSample = 0x8000;
// An SF3 sample: Ogg Vorbis data, its start and end in bytes.
inline constexpr std::uint16_t kCompressedSample = 0x10;
// Zero samples after each sample, as the format asks, for interpolation to read.
inline constexpr std::uint32_t kSamplePadding = 46;

inline std::uint32_t Read16(std::span<const std::uint8_t> table, std::size_t at)
{
    return sys::ReadLittleEndian(table, at, 2);
}
inline std::uint32_t Read32(std::span<const std::uint8_t> table, std::size_t at)
{
    return sys::ReadLittleEndian(table, at, 4);
}
inline void Write16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void Write32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    Write16(out, at, value & 0xffff);
    Write16(out, at + 2, value >> 16);
}

// The fields of the records, by byte offset.
namespace field {
inline constexpr std::size_t kPresetProgram = 20, kPresetBank = 22, kPresetZones = 24;
inline constexpr std::size_t kZoneGenerators = 0, kZoneModulators = 2;
inline constexpr std::size_t kGeneratorKind = 0, kGeneratorAmount = 2;
inline constexpr std::size_t kInstrumentZones = 20;
inline constexpr std::size_t kSampleStart = 20, kSampleEnd = 24, kSampleLoopStart = 28, kSampleLoopEnd = 32;
inline constexpr std::size_t kSampleLink = 42, kSampleType = 44;
}  // namespace field

// One level of a font: presets with their zones over instruments, or
// instruments with their zones over samples. Each header's zones run up to
// the next header's first, and each zone's generators and modulators up to
// the next zone's first; the terminal records close the last runs.
struct Level {
    const std::vector<std::uint8_t>& headers;
    std::size_t headerSize;
    std::size_t zonesField;
    const std::vector<std::uint8_t>& zones;
    const std::vector<std::uint8_t>& generators;
    const std::vector<std::uint8_t>& modulators;
    std::uint16_t linkKind;  // the generator naming a record of the level below

    std::uint32_t firstZone(std::uint32_t header) const { return Read16(headers, header * headerSize + zonesField); }
    std::uint32_t endZone(std::uint32_t header) const { return firstZone(header + 1); }
    std::uint32_t firstGenerator(std::uint32_t zone) const { return Read16(zones, zone * kZoneSize + field::kZoneGenerators); }
    std::uint32_t endGenerator(std::uint32_t zone) const { return firstGenerator(zone + 1); }
    std::uint32_t firstModulator(std::uint32_t zone) const { return Read16(zones, zone * kZoneSize + field::kZoneModulators); }
    std::uint32_t endModulator(std::uint32_t zone) const { return firstModulator(zone + 1); }
};

}  // namespace synth::sf2
