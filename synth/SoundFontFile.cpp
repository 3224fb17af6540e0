#include "synth/SoundFontFile.h"


#include <algorithm>
#include <bitset>
#include <optional>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>

#include "infrastructure/system/ApartFile.h"
#include "synth/SoundFontRecords.h"

namespace synth {
namespace {

using namespace sf2;

constexpr std::uint32_t kDrumBank = 128;
constexpr std::uint32_t kKeyRange = 43;
constexpr std::uint32_t kVelocityRange = 44;

// Far beyond any General MIDI font's tables (a few hundred kilobytes).
constexpr std::uint64_t kMaxTableBytes = 16 << 20;
constexpr std::uint64_t kMaxInfoBytes = 64 << 10;
constexpr std::uint64_t kChunkHeader = 8;

struct Chunk {
    char id[4];
    std::uint64_t at;    // where its data starts
    std::uint64_t size;  // of its data
    bool is(const char* name) const { return std::memcmp(id, name, 4) == 0; }
};

// The chunks that follow one another from `at` to `end`; nothing if one overruns it.
std::optional<std::vector<Chunk>> ReadChunks(const sys::ApartFile& file, std::uint64_t at, std::uint64_t end)
{
    std::vector<Chunk> chunks;
    while (at + kChunkHeader <= end) {
        std::uint8_t header[kChunkHeader];
        if (!file.readAt(at, header, sizeof header)) return std::nullopt;
        Chunk chunk{};
        std::memcpy(chunk.id, header, 4);
        chunk.at = at + kChunkHeader;
        chunk.size = Read32(header, 4);
        if (chunk.at + chunk.size > end) return std::nullopt;
        chunks.push_back(chunk);
        at = chunk.at + chunk.size + (chunk.size & 1);
    }
    return chunks;
}

std::optional<std::vector<std::uint8_t>> ReadChunk(const sys::ApartFile& file, const Chunk& chunk, std::uint64_t maxBytes)
{
    if (chunk.size > maxBytes) return std::nullopt;
    std::vector<std::uint8_t> bytes(chunk.size);
    if (!file.readAt(chunk.at, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

std::size_t Count(const std::vector<std::uint8_t>& table, std::size_t recordSize) { return table.size() / recordSize; }

// Every record's index at `field` is no smaller than the one before and
// stays within `limit`, so the runs of records they start are all in bounds.
bool IndicesRise(const std::vector<std::uint8_t>& table, std::size_t recordSize, std::size_t field, std::size_t limit)
{
    std::uint32_t previous = 0;
    for (std::size_t at = field; at < table.size(); at += recordSize) {
        const std::uint32_t index = Read16(table, at);
        if (index < previous || index > limit) return false;
        previous = index;
    }
    return true;
}

// Every generator of `kind` names an existing record of a table of `count` (its terminal one left out).
bool GeneratorsInBounds(const std::vector<std::uint8_t>& generators, std::uint32_t kind, std::size_t count)
{
    for (std::size_t at = 0; at < generators.size(); at += kGeneratorSize) {
        if (Read16(generators, at + field::kGeneratorKind) == kind
            && Read16(generators, at + field::kGeneratorAmount) + 1 >= count) {
            return false;
        }
    }
    return true;
}

// Every sample but a ROM one lies within the sample data.
bool SamplesInBounds(const std::vector<std::uint8_t>& headers, std::uint64_t sampleCount)
{
    for (std::size_t at = 0; at + kSampleSize < headers.size(); at += kSampleSize) {
        const std::uint32_t start = Read32(headers, at + field::kSampleStart);
        const std::uint32_t end = Read32(headers, at + field::kSampleEnd);
        const std::uint32_t type = Read16(headers, at + field::kSampleType);
        // A compressed sample's start and end count bytes, not 16-bit samples.
        const std::uint64_t limit = type & kCompressedSample ? sampleCount * 2 : sampleCount;
        if (!(type & kRomSample) && (start > end || end > limit)) return false;
    }
    return true;
}

bool HasRomSamples(const std::vector<std::uint8_t>& headers)
{
    for (std::size_t at = 0; at + kSampleSize < headers.size(); at += kSampleSize) {
        if (Read16(headers, at + field::kSampleType) & kRomSample) return true;
    }
    return false;
}

bool Consistent(const SoundFontFile::Tables& t, std::uint64_t sampleCount)
{
    const bool sized = t.phdr.size() % kPresetSize == 0 && t.pbag.size() % kZoneSize == 0
                    && t.pmod.size() % kModulatorSize == 0 && t.pgen.size() % kGeneratorSize == 0
                    && t.inst.size() % kInstrumentSize == 0 && t.ibag.size() % kZoneSize == 0
                    && t.imod.size() % kModulatorSize == 0 && t.igen.size() % kGeneratorSize == 0
                    && t.shdr.size() % kSampleSize == 0;
    if (!sized || Count(t.phdr, kPresetSize) < 2 || Count(t.inst, kInstrumentSize) < 2 || Count(t.shdr, kSampleSize) < 2
        || t.pbag.empty() || t.ibag.empty() || t.pgen.empty() || t.igen.empty() || t.pmod.empty() || t.imod.empty()) {
        return false;
    }
    return IndicesRise(t.phdr, kPresetSize, field::kPresetZones, Count(t.pbag, kZoneSize) - 1)
        && IndicesRise(t.pbag, kZoneSize, field::kZoneGenerators, Count(t.pgen, kGeneratorSize) - 1)
        && IndicesRise(t.pbag, kZoneSize, field::kZoneModulators, Count(t.pmod, kModulatorSize) - 1)
        && IndicesRise(t.inst, kInstrumentSize, field::kInstrumentZones, Count(t.ibag, kZoneSize) - 1)
        && IndicesRise(t.ibag, kZoneSize, field::kZoneGenerators, Count(t.igen, kGeneratorSize) - 1)
        && IndicesRise(t.ibag, kZoneSize, field::kZoneModulators, Count(t.imod, kModulatorSize) - 1)
        && GeneratorsInBounds(t.pgen, kInstrumentGenerator, Count(t.inst, kInstrumentSize))
        && GeneratorsInBounds(t.igen, kSampleGenerator, Count(t.shdr, kSampleSize))
        && SamplesInBounds(t.shdr, sampleCount);
}

// The nine tables of the "pdta" list, each found once.
bool ReadTables(const sys::ApartFile& file, const Chunk& list, SoundFontFile::Tables& t)
{
    const auto chunks = ReadChunks(file, list.at + 4, list.at + list.size);
    if (!chunks) return false;
    const std::pair<const char*, std::vector<std::uint8_t>*> wanted[] = {
        {"phdr", &t.phdr}, {"pbag", &t.pbag}, {"pmod", &t.pmod}, {"pgen", &t.pgen}, {"inst", &t.inst},
        {"ibag", &t.ibag}, {"imod", &t.imod}, {"igen", &t.igen}, {"shdr", &t.shdr}};
    for (const auto& [name, table] : wanted) {
        int found = 0;
        for (const Chunk& chunk : *chunks) {
            if (!chunk.is(name)) continue;
            auto bytes = ReadChunk(file, chunk, kMaxTableBytes);
            if (!bytes || ++found > 1) return false;
            *table = std::move(*bytes);
        }
        if (found != 1) return false;
    }
    return true;
}

// What a cut takes from the file.
// New numbers for the records a cut keeps, handed out in the order of first use.
class Renumbering {
public:
    explicit Renumbering(std::size_t count) : newIndex_(count, kUnused) {}
    std::uint32_t use(std::uint32_t old)
    {
        if (newIndex_[old] == kUnused) {
            newIndex_[old] = static_cast<std::uint32_t>(kept_.size());
            kept_.push_back(old);
        }
        return newIndex_[old];
    }
    bool kept(std::uint32_t old) const { return old < newIndex_.size() && newIndex_[old] != kUnused; }
    std::uint32_t newIndex(std::uint32_t old) const { return newIndex_[old]; }
    const std::vector<std::uint32_t>& kept() const { return kept_; }

private:
    static constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> newIndex_;
    std::vector<std::uint32_t> kept_;
};

// Appends record `index` of `table` to `out`; returns where it went.
std::size_t CopyRecord(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& table, std::size_t size, std::size_t index)
{
    const std::size_t at = out.size();
    out.insert(out.end(), table.begin() + static_cast<std::ptrdiff_t>(index * size),
               table.begin() + static_cast<std::ptrdiff_t>((index + 1) * size));
    return at;
}

std::uint32_t Index16(std::size_t count) { return static_cast<std::uint32_t>(count); }

struct CutLevel {
    std::vector<std::uint8_t> headers, zones, generators, modulators;
};

// Kept headers get their kept zones, and every such zone its generators (the
// one of the level's link renumbered through `links`) and its modulators, in
// the file's order.
CutLevel Cut(const Level& level, const std::vector<std::uint32_t>& keep, const std::vector<bool>& keptZones,
             Renumbering& links)
{
    CutLevel out;
    auto copyHeader = [&](std::size_t index) {
        const std::size_t at = CopyRecord(out.headers, level.headers, level.headerSize, index);
        Write16(out.headers, at + level.zonesField, Index16(out.zones.size() / kZoneSize));
    };
    auto copyZoneStart = [&](std::size_t zone) {
        const std::size_t at = CopyRecord(out.zones, level.zones, kZoneSize, zone);
        Write16(out.zones, at + field::kZoneGenerators, Index16(out.generators.size() / kGeneratorSize));
        Write16(out.zones, at + field::kZoneModulators, Index16(out.modulators.size() / kModulatorSize));
    };
    for (const std::uint32_t header : keep) {
        copyHeader(header);
        for (std::uint32_t zone = level.firstZone(header); zone < level.endZone(header); ++zone) {
            if (!keptZones[zone]) continue;
            copyZoneStart(zone);
            for (std::uint32_t g = level.firstGenerator(zone); g < level.endGenerator(zone); ++g) {
                const std::size_t at = CopyRecord(out.generators, level.generators, kGeneratorSize, g);
                if (Read16(out.generators, at + field::kGeneratorKind) == level.linkKind)
                    Write16(out.generators, at + field::kGeneratorAmount, links.use(Read16(out.generators, at + field::kGeneratorAmount)));
            }
            for (std::uint32_t m = level.firstModulator(zone); m < level.endModulator(zone); ++m)
                CopyRecord(out.modulators, level.modulators, kModulatorSize, m);
        }
    }
    // The terminal records close the last runs.
    copyHeader(level.headers.size() / level.headerSize - 1);
    copyZoneStart(level.zones.size() / kZoneSize - 1);
    CopyRecord(out.generators, level.generators, kGeneratorSize, level.generators.size() / kGeneratorSize - 1);
    CopyRecord(out.modulators, level.modulators, kModulatorSize, level.modulators.size() / kModulatorSize - 1);
    return out;
}

// The keys and velocities from `low` to `high`.
std::bitset<128> Span(std::uint32_t low, std::uint32_t high)
{
    std::bitset<128> span;
    for (std::uint32_t i = low; i <= high && i < span.size(); ++i) span.set(i);
    return span;
}

// What a zone's notes must fall in, as FluidSynth reads it: a key range only
// as the zone's first generator, a velocity range only first or right after
// it; any other leaves its range whole. A zone without a link stops there.
struct ZoneReach {
    SongNotes::Struck range;
    std::optional<std::uint32_t> link;
};

ZoneReach ReadZone(const Level& level, std::uint32_t zone)
{
    ZoneReach reach;
    reach.range.keys.set();
    reach.range.velocities.set();
    enum { kNothingYet, kAfterKeys, kAfterRanges } order = kNothingYet;
    for (std::uint32_t g = level.firstGenerator(zone); g < level.endGenerator(zone); ++g) {
        const std::size_t at = g * kGeneratorSize;
        const std::uint32_t kind = Read16(level.generators, at + field::kGeneratorKind);
        const std::uint32_t amount = Read16(level.generators, at + field::kGeneratorAmount);
        if (kind == kKeyRange) {
            if (order != kNothingYet) continue;
            reach.range.keys = Span(amount & 0xff, amount >> 8);
            order = kAfterKeys;
        } else if (kind == kVelocityRange) {
            if (order != kAfterRanges) reach.range.velocities = Span(amount & 0xff, amount >> 8);
            order = kAfterRanges;
        } else if (kind == level.linkKind) {
            reach.link = amount;
            break;
        } else {
            order = kAfterRanges;
        }
    }
    return reach;
}

// Of the kept headers' zones, those one of its notes reaches, and what each
// record of the level below must play. A zone without a link is kept first,
// where it is the header's global zone, and left out elsewhere, where
// FluidSynth ignores it.
struct Reached {
    std::vector<bool> zones;
    std::vector<SongNotes::Struck> below;
};

Reached Reach(const Level& level, const std::vector<std::uint32_t>& headers, const std::vector<SongNotes::Struck>& notes,
              std::size_t belowCount)
{
    Reached reached{std::vector<bool>(level.zones.size() / kZoneSize), std::vector<SongNotes::Struck>(belowCount)};
    for (std::size_t h = 0; h < headers.size(); ++h) {
        for (std::uint32_t zone = level.firstZone(headers[h]); zone < level.endZone(headers[h]); ++zone) {
            const ZoneReach reach = ReadZone(level, zone);
            if (!reach.link) {
                reached.zones[zone] = zone == level.firstZone(headers[h]);
                continue;
            }
            const SongNotes::Struck hit{notes[h].keys & reach.range.keys, notes[h].velocities & reach.range.velocities};
            if (!hit.any()) continue;
            reached.zones[zone] = true;
            reached.below[*reach.link] |= hit;
        }
    }
    return reached;
}

// A sample's position moved from `from` to `to`, clamped to what the field holds.
std::uint32_t Moved(std::uint32_t position, std::uint32_t from, std::uint32_t to)
{
    const std::int64_t moved = std::int64_t{position} - from + to;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(moved, 0, std::numeric_limits<std::uint32_t>::max()));
}

void Put(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes)
{
    const std::size_t at = out.size();
    out.resize(at + bytes.size());
    if (!bytes.empty()) std::memcpy(out.data() + at, bytes.data(), bytes.size());
}

void Put(std::vector<std::uint8_t>& out, std::string_view tag)
{
    Put(out, std::span(reinterpret_cast<const std::uint8_t*>(tag.data()), tag.size()));
}

void Put32(std::vector<std::uint8_t>& out, std::uint64_t value)
{
    out.resize(out.size() + 4);
    Write32(out, out.size() - 4, static_cast<std::uint32_t>(value));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view id, const std::vector<std::uint8_t>& data)
{
    Put(out, id);
    Put32(out, data.size());
    Put(out, data);
    if (data.size() & 1) out.push_back(0);
}

}  // namespace

SoundFontFile::Examined SoundFontFile::Examine(const std::string& path)
{
    // Read apart: a font on storage that stops answering never holds the game's exit.
    sys::ApartFile file = sys::ApartFile::Open(path);
    std::uint8_t header[12];
    if (!file.valid() || !file.readAt(0, header, sizeof header))
        return {std::nullopt, Fitness::Broken};
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "sfbk", 4) != 0)
        return {std::nullopt, Fitness::OtherFormat};
    const std::uint64_t end = std::min<std::uint64_t>(kChunkHeader + Read32(header, 4), file.size());
    const auto lists = ReadChunks(file, sizeof header, end);
    if (!lists) return {std::nullopt, Fitness::Broken};

    Tables tables;
    std::optional<Chunk> samples;
    bool sawTables = false;
    bool has24BitSamples = false;
    for (const Chunk& list : *lists) {
        char type[4] = {};
        if (!list.is("LIST") || list.size < 4 || !file.readAt(list.at, type, 4))
            return {std::nullopt, Fitness::Broken};
        if (std::memcmp(type, "INFO", 4) == 0) {
            auto info = ReadChunk(file, {{'L', 'I', 'S', 'T'}, list.at - kChunkHeader, list.size + kChunkHeader}, kMaxInfoBytes);
            if (!info) return {std::nullopt, Fitness::Broken};
            tables.info = std::move(*info);
        } else if (std::memcmp(type, "sdta", 4) == 0) {
            const auto chunks = ReadChunks(file, list.at + 4, list.at + list.size);
            if (!chunks) return {std::nullopt, Fitness::Broken};
            for (const Chunk& chunk : *chunks) {
                if (chunk.is("sm24")) has24BitSamples = true;
                if (chunk.is("smpl")) samples = chunk;
            }
        } else if (std::memcmp(type, "pdta", 4) == 0) {
            if (sawTables || !ReadTables(file, list, tables)) return {std::nullopt, Fitness::Broken};
            sawTables = true;
        }
    }
    const std::uint64_t sampleCount = samples ? samples->size / 2 : 0;
    if (tables.info.empty() || !samples || !sawTables || !Consistent(tables, sampleCount))
        return {std::nullopt, Fitness::Broken};
    if (has24BitSamples || HasRomSamples(tables.shdr)) return {std::nullopt, Fitness::WholeOnly};
    return {SoundFontFile(path, file.size(), samples->at, sampleCount, std::move(tables)), Fitness::Cuttable};
}

bool SoundFontFile::hasPreset(std::uint32_t bank, std::uint32_t program) const
{
    for (std::size_t at = 0; at + kPresetSize < tables_.phdr.size(); at += kPresetSize) {
        if (Read16(tables_.phdr, at + field::kPresetBank) == bank && Read16(tables_.phdr, at + field::kPresetProgram) == program)
            return true;
    }
    return false;
}

SongNotes SoundFontFile::withSubstitutes(SongNotes notes) const
{
    // A drum kit the file lacks plays as kit 0; a melodic program missing
    // from its bank plays as bank 0's, and one missing there too as bank 0's program 0.
    for (std::uint32_t p = 1; p < SongNotes::kPrograms; ++p) {
        if (notes.drums(p).any() && !hasPreset(kDrumBank, p)) notes.drums(0) |= notes.drums(p);
        if (notes.melodic(p).any() && !hasPreset(0, p)) notes.melodic(0) |= notes.melodic(p);
    }
    return notes;
}

bool SoundFontFile::readSamples(const sys::ApartFile& file, std::uint32_t start, std::uint32_t end,
                                std::vector<std::uint8_t>& into) const
{
    const std::size_t at = into.size();
    const std::size_t bytes = static_cast<std::size_t>(end - start) * 2;
    into.resize(at + bytes + kSamplePadding * 2, 0);
    return file.readAt(samplesAt_ + std::uint64_t{start} * 2, into.data() + at, bytes);
}

bool SoundFontFile::readCompressedSample(const sys::ApartFile& file, std::uint32_t start, std::uint32_t end,
                                         std::vector<std::uint8_t>& into) const
{
    const std::size_t at = into.size();
    const std::size_t bytes = end - start;
    into.resize(at + bytes + (bytes & 1), 0);
    return file.readAt(samplesAt_ + start, into.data() + at, bytes);
}

std::vector<std::uint8_t> SoundFontFile::cut(const SongNotes& song) const
{
    const Tables& t = tables_;
    const SongNotes notes = withSubstitutes(song);
    // Every bank's presets of the programs struck, drum kits by the drum
    // channels' notes and the rest by the melodic channels'.
    std::vector<std::uint32_t> presets;
    std::vector<SongNotes::Struck> presetNotes;
    for (std::uint32_t p = 0; p + 1 < t.phdr.size() / kPresetSize; ++p) {
        const std::uint32_t program = Read16(t.phdr, p * kPresetSize + field::kPresetProgram);
        const bool kit = Read16(t.phdr, p * kPresetSize + field::kPresetBank) == kDrumBank;
        if (program >= SongNotes::kPrograms) continue;
        const SongNotes::Struck& struck = kit ? notes.drums(program) : notes.melodic(program);
        if (!struck.any()) continue;
        presets.push_back(p);
        presetNotes.push_back(struck);
    }
    const Reached presetZones = Reach(t.presets(), presets, presetNotes, t.inst.size() / kInstrumentSize);
    Renumbering instruments(t.inst.size() / kInstrumentSize);
    Renumbering samples(t.shdr.size() / kSampleSize);
    const CutLevel presetLevel = Cut(t.presets(), presets, presetZones.zones, instruments);
    std::vector<SongNotes::Struck> instrumentNotes;
    for (const std::uint32_t i : instruments.kept()) instrumentNotes.push_back(presetZones.below[i]);
    const Reached instrumentZones = Reach(t.instruments(), instruments.kept(), instrumentNotes, t.shdr.size() / kSampleSize);
    const CutLevel instrumentLevel = Cut(t.instruments(), instruments.kept(), instrumentZones.zones, samples);

    // Each kept sample, followed by its padding, one after the other. A
    // compressed sample's start and end are byte offsets, and its loop is
    // its own decoded sample's: only the start and end move.
    std::vector<std::uint8_t> headers;
    std::uint64_t sampleBytes = 0;
    for (const std::uint32_t s : samples.kept()) {
        const std::size_t at = CopyRecord(headers, t.shdr, kSampleSize, s);
        const std::uint32_t start = Read32(headers, at + field::kSampleStart);
        const std::uint32_t end = Read32(headers, at + field::kSampleEnd);
        if (Read16(headers, at + field::kSampleType) & kCompressedSample) {
            Write32(headers, at + field::kSampleStart, static_cast<std::uint32_t>(sampleBytes));
            Write32(headers, at + field::kSampleEnd, static_cast<std::uint32_t>(sampleBytes + end - start));
            sampleBytes += end - start + ((end - start) & 1);
        } else {
            const auto newStart = static_cast<std::uint32_t>(sampleBytes / 2);
            for (const std::size_t f : {field::kSampleStart, field::kSampleEnd, field::kSampleLoopStart, field::kSampleLoopEnd})
                Write32(headers, at + f, Moved(Read32(headers, at + f), start, newStart));
            sampleBytes += (std::uint64_t{end} - start + kSamplePadding) * 2;
        }
        const std::uint32_t link = Read16(headers, at + field::kSampleLink);
        Write16(headers, at + field::kSampleLink, samples.kept(link) ? samples.newIndex(link) : 0);
    }
    CopyRecord(headers, t.shdr, kSampleSize, t.shdr.size() / kSampleSize - 1);

    std::vector<std::uint8_t> tables;
    PutChunk(tables, "phdr", presetLevel.headers);
    PutChunk(tables, "pbag", presetLevel.zones);
    PutChunk(tables, "pmod", presetLevel.modulators);
    PutChunk(tables, "pgen", presetLevel.generators);
    PutChunk(tables, "inst", instrumentLevel.headers);
    PutChunk(tables, "ibag", instrumentLevel.zones);
    PutChunk(tables, "imod", instrumentLevel.modulators);
    PutChunk(tables, "igen", instrumentLevel.generators);
    PutChunk(tables, "shdr", headers);

    const std::size_t info = t.info.size() + (t.info.size() & 1);
    const std::uint64_t riffSize = 4 + info + 8 + 4 + 8 + sampleBytes + 8 + 4 + tables.size();
    std::vector<std::uint8_t> font;
    font.reserve(8 + riffSize);
    Put(font, "RIFF");
    Put32(font, riffSize);
    Put(font, "sfbk");
    Put(font, t.info);
    if (t.info.size() & 1) font.push_back(0);
    Put(font, "LIST");
    Put32(font, 4 + 8 + sampleBytes);
    Put(font, "sdta");
    Put(font, "smpl");
    Put32(font, sampleBytes);
    // Opened for this cut only: the child that reads it holds the game's
    // memory as long as it lives. The file must still be the one checked.
    const sys::ApartFile file = sys::ApartFile::Open(path_);
    if (!file.valid() || file.size() != fileSize_) return {};
    for (const std::uint32_t s : samples.kept()) {
        const std::size_t at = s * kSampleSize;
        const std::uint32_t start = Read32(t.shdr, at + field::kSampleStart);
        const std::uint32_t end = Read32(t.shdr, at + field::kSampleEnd);
        const bool read = Read16(t.shdr, at + field::kSampleType) & kCompressedSample ? readCompressedSample(file, start, end, font)
                                                                                    : readSamples(file, start, end, font);
        if (!read) return {};
    }
    Put(font, "LIST");
    Put32(font, 4 + tables.size());
    Put(font, "pdta");
    Put(font, tables);
    return font;
}


}  // namespace synth
