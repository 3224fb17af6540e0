/*
 * Opens a RIFF sound font, checks its tables once, and afterwards reads sample data from the open
 * file on request. Open() walks the chunks, keeps the INFO list and the nine "pdta" tables in
 * memory, and notes only where the samples lie. Consistent() then proves that the links between
 * the tables stay in bounds, so code that follows them later does not test each index again. A
 * structural error on the way gives nothing rather than a partly filled object.
 */
#include "platform/mci/SoundFontFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/mci/SoundFontRecords.h"
#include "platform/system/PlainFile.h"

namespace mci {
namespace {

using namespace sf2;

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
std::optional<std::vector<Chunk>> ReadChunks(int fd, std::uint64_t at, std::uint64_t end)
{
    // Fewer than eight bytes left at the end cannot hold a header and are ignored. Sizes are
    // 32-bit and positions 64-bit, so the sums here cannot wrap.
    std::vector<Chunk> chunks;
    while (at + kChunkHeader <= end) {
        std::uint8_t header[kChunkHeader];
        if (!sys::ReadAt(fd, at, header, sizeof header)) return std::nullopt;
        Chunk chunk{};
        std::memcpy(chunk.id, header, 4);
        chunk.at = at + kChunkHeader;
        chunk.size = Read32(header, 4);
        if (chunk.at + chunk.size > end) return std::nullopt;
        chunks.push_back(chunk);
        // Chunks start on even offsets, but the pad byte is not part of the size: a header at 12
        // with size 5 has data from 20 to 25 and the next header at 26.
        at = chunk.at + chunk.size + (chunk.size & 1);
    }
    return chunks;
}

std::optional<std::vector<std::uint8_t>> ReadChunk(int fd, const Chunk& chunk, std::uint64_t maxBytes)
{
    // The size comes from the file, so it is held to the limit before any memory is set aside for
    // it.
    if (chunk.size > maxBytes) return std::nullopt;
    std::vector<std::uint8_t> bytes(chunk.size);
    if (!sys::ReadAt(fd, chunk.at, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

std::size_t Count(const std::vector<std::uint8_t>& table, std::size_t recordSize) { return table.size() / recordSize; }

// Every record's index at `field` is no smaller than the one before and
// stays within `limit`, so the runs of records they start are all in bounds.
bool IndicesRise(const std::vector<std::uint8_t>& table, std::size_t recordSize, std::size_t field, std::size_t limit)
{
    // Equal neighbours pass and mean an empty run. With a limit of 4, the indices 0, 2, 2, 4 are
    // accepted, while 0, 3, 2 and 0, 5 are refused.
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
        // The last record only ends the table, so with a count of 3 the amounts 0 and 1 pass and 2
        // is refused.
        if (Read16(generators, at + field::kGeneratorKind) == kind
            && Read16(generators, at + field::kGeneratorAmount) + 1 >= count) {
            return false;
        }
    }
    return true;
}

bool SamplesInBounds(const std::vector<std::uint8_t>& headers, std::uint64_t sampleCount)
{
    // The strict comparison leaves out the last header, which ends the table and describes no
    // sample.
    for (std::size_t at = 0; at + kSampleSize < headers.size(); at += kSampleSize) {
        const std::uint32_t start = Read32(headers, at + field::kSampleStart);
        const std::uint32_t end = Read32(headers, at + field::kSampleEnd);
        const std::uint32_t type = Read16(headers, at + field::kSampleType);
        // A compressed sample's start and end count bytes, not 16-bit samples.
        const std::uint64_t limit = type & kCompressedSample ? sampleCount * 2 : sampleCount;
        // A ROM sample's data is not in the file, so a font that names one is refused. An empty
        // sample, with start equal to end, passes.
        if ((type & kRomSample) || start > end || end > limit) return false;
    }
    return true;
}

bool Consistent(const SoundFontFile::Tables& t, std::uint64_t sampleCount)
{
    // Whole records come first: the checks below step through the tables record by record and
    // would read past the end of one cut short.
    const bool sized = t.phdr.size() % kPresetSize == 0 && t.pbag.size() % kZoneSize == 0
                    && t.pmod.size() % kModulatorSize == 0 && t.pgen.size() % kGeneratorSize == 0
                    && t.inst.size() % kInstrumentSize == 0 && t.ibag.size() % kZoneSize == 0
                    && t.imod.size() % kModulatorSize == 0 && t.igen.size() % kGeneratorSize == 0
                    && t.shdr.size() % kSampleSize == 0;
    // A count below 2 leaves nothing beside the terminal record. The tables tested for emptiness
    // need at least one record, or the "Count - 1" limits below would wrap round to a huge number.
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
bool ReadTables(int fd, const Chunk& list, SoundFontFile::Tables& t)
{
    // The list's data opens with its four-letter type, so the chunks start 4 bytes in. The caller
    // has already made sure that the list is at least that long.
    const auto chunks = ReadChunks(fd, list.at + 4, list.at + list.size);
    if (!chunks) return false;
    const std::pair<const char*, std::vector<std::uint8_t>*> wanted[] = {
        {"phdr", &t.phdr}, {"pbag", &t.pbag}, {"pmod", &t.pmod}, {"pgen", &t.pgen}, {"inst", &t.inst},
        {"ibag", &t.ibag}, {"imod", &t.imod}, {"igen", &t.igen}, {"shdr", &t.shdr}};
    for (const auto& [name, table] : wanted) {
        int found = 0;
        for (const Chunk& chunk : *chunks) {
            if (!chunk.is(name)) continue;
            auto bytes = ReadChunk(fd, chunk, kMaxTableBytes);
            // A second table of the same name fails the whole list, as does one over the size
            // limit; chunks of other names are passed over.
            if (!bytes || ++found > 1) return false;
            *table = std::move(*bytes);
        }
        if (found != 1) return false;
    }
    return true;
}

}  // namespace

std::optional<SoundFontFile> SoundFontFile::Open(const std::string& path)
{
    sys::FileDescriptor file = sys::OpenPlainFile(path);
    struct stat status {};
    std::uint8_t header[12];
    if (!file.valid() || fstat(file.get(), &status) != 0 || !sys::ReadAt(file.get(), 0, header, sizeof header)
        || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "sfbk", 4) != 0) {
        return std::nullopt;
    }
    // The RIFF size leaves out its own eight-byte header. The smaller of the two ends counts:
    // bytes after the RIFF data are ignored, and a chunk that runs past the real end of a
    // shortened file is refused.
    const std::uint64_t end = std::min<std::uint64_t>(kChunkHeader + Read32(header, 4), static_cast<std::uint64_t>(status.st_size));
    const auto lists = ReadChunks(file.get(), sizeof header, end);
    if (!lists) return std::nullopt;

    Tables tables;
    std::optional<Chunk> samples;
    bool sawTables = false;
    for (const Chunk& list : *lists) {
        char type[4] = {};
        if (!list.is("LIST") || list.size < 4 || !sys::ReadAt(file.get(), list.at, type, 4)) return std::nullopt;
        if (std::memcmp(type, "INFO", 4) == 0) {
            // Steps back over the header so that the kept bytes form a whole LIST chunk: a list
            // with data at 20 and size 100 is read as 108 bytes from 12.
            auto info = ReadChunk(file.get(), {{'L', 'I', 'S', 'T'}, list.at - kChunkHeader, list.size + kChunkHeader}, kMaxInfoBytes);
            if (!info) return std::nullopt;
            tables.info = std::move(*info);
        } else if (std::memcmp(type, "sdta", 4) == 0) {
            const auto chunks = ReadChunks(file.get(), list.at + 4, list.at + list.size);
            if (!chunks) return std::nullopt;
            for (const Chunk& chunk : *chunks) {
                // "sm24" carries the extra low bytes of 24-bit samples, while the reading here
                // deals in two-byte samples, so such a font is refused.
                if (chunk.is("sm24")) return std::nullopt;
                if (chunk.is("smpl")) samples = chunk;
            }
        } else if (std::memcmp(type, "pdta", 4) == 0) {
            if (sawTables || !ReadTables(file.get(), list, tables)) return std::nullopt;
            sawTables = true;
        }
    }
    const std::uint64_t sampleCount = samples ? samples->size / 2 : 0;
    if (tables.info.empty() || !samples || !sawTables || !Consistent(tables, sampleCount)) return std::nullopt;
    return SoundFontFile(std::move(file), samples->at, sampleCount, std::move(tables));
}

std::vector<std::uint32_t> SoundFontFile::presetsOf(const ProgramSet& programs) const
{
    std::vector<std::uint32_t> presets;
    // The last preset record is terminal and is skipped. Only the program number is compared, so
    // presets of the same program in different banks are all returned.
    for (std::uint32_t p = 0; p + 1 < tables_.phdr.size() / kPresetSize; ++p) {
        const std::uint32_t program = Read16(tables_.phdr, p * kPresetSize + field::kPresetProgram);
        if (program < programs.size() && programs.test(program)) presets.push_back(p);
    }
    return presets;
}

// Appends samples start to end, then kSamplePadding silent ones: 100 to 150 reads 100 bytes from
// 200 bytes into the sample data. The range must come from a checked header, as start > end would
// wrap. When the read fails, `into` keeps its new length.
bool SoundFontFile::readSamples(std::uint32_t start, std::uint32_t end, std::vector<std::uint8_t>& into) const
{
    const std::size_t at = into.size();
    const std::size_t bytes = static_cast<std::size_t>(end - start) * 2;
    into.resize(at + bytes + kSamplePadding * 2, 0);
    return sys::ReadAt(file_.get(), samplesAt_ + std::uint64_t{start} * 2, into.data() + at, bytes);
}

// Here start and end already count bytes, so nothing is doubled. An odd length gets one zero byte
// to keep what follows on an even offset: 101 bytes add 102.
bool SoundFontFile::readCompressedSample(std::uint32_t start, std::uint32_t end, std::vector<std::uint8_t>& into) const
{
    const std::size_t at = into.size();
    const std::size_t bytes = end - start;
    into.resize(at + bytes + (bytes & 1), 0);
    return sys::ReadAt(file_.get(), samplesAt_ + start, into.data() + at, bytes);
}

}  // namespace mci
