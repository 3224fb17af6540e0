/*
 * Builds a smaller sound font holding just the presets of a program set and the instruments and
 * samples they reach. Presets are cut first, which collects the instruments; cutting those
 * collects the samples. The sample headers are then rewritten for their new places, and the RIFF
 * file is put together, with the sample data read in last-minute order of use. Sizes and offsets
 * are worked out before that data is read, so both passes over the samples must agree on order and
 * length.
 */
#include <algorithm>
#include <limits>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/mci/SoundFontFile.h"
#include "platform/mci/SoundFontRecords.h"

namespace mci {
namespace {

using namespace sf2;

// New numbers for the records a cut keeps, handed out in the order of first use.
class Renumbering {
public:
    explicit Renumbering(std::size_t count) : newIndex_(count, kUnused) {}
    std::uint32_t use(std::uint32_t old)
    {
        // Calls with 7, 3 and 7 return 0, 1 and 0, and leave 7, 3 in kept_. The old number must be
        // below the count given to the constructor.
        if (newIndex_[old] == kUnused) {
            newIndex_[old] = static_cast<std::uint32_t>(kept_.size());
            kept_.push_back(old);
        }
        return newIndex_[old];
    }
    // The range is tested here but not in newIndex(), which has a meaning only for a number this
    // accepts.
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

// The four tables of one level, presets or instruments, as raw records laid end to end; a table's
// record count is its size divided by the record size.
struct CutLevel {
    std::vector<std::uint8_t> headers, zones, generators, modulators;
};

// Kept headers get their zones, and every zone its generators (the one of
// the level's link renumbered through `links`) and its modulators, in the
// file's order.
CutLevel Cut(const Level& level, const std::vector<std::uint32_t>& keep, Renumbering& links)
{
    CutLevel out;
    // A header stores the number of its first zone, which is the count of zones copied so far. It
    // must therefore be copied before its own zones: after a first header with 3 zones, the second
    // one gets 3.
    auto copyHeader = [&](std::size_t index) {
        const std::size_t at = CopyRecord(out.headers, level.headers, level.headerSize, index);
        Write16(out.headers, at + level.zonesField, Index16(out.zones.size() / kZoneSize));
    };
    // The same holds for a zone, which records where its generators and modulators begin and so
    // goes in ahead of them.
    auto copyZoneStart = [&](std::size_t zone) {
        const std::size_t at = CopyRecord(out.zones, level.zones, kZoneSize, zone);
        Write16(out.zones, at + field::kZoneGenerators, Index16(out.generators.size() / kGeneratorSize));
        Write16(out.zones, at + field::kZoneModulators, Index16(out.modulators.size() / kModulatorSize));
    };
    for (const std::uint32_t header : keep) {
        copyHeader(header);
        for (std::uint32_t zone = level.firstZone(header); zone < level.endZone(header); ++zone) {
            copyZoneStart(zone);
            for (std::uint32_t g = level.firstGenerator(zone); g < level.endGenerator(zone); ++g) {
                const std::size_t at = CopyRecord(out.generators, level.generators, kGeneratorSize, g);
                // The link generator names an instrument in a preset zone and a sample in an
                // instrument zone. Passing it through use() both renumbers it and marks its target
                // as kept.
                if (Read16(out.generators, at + field::kGeneratorKind) == level.linkKind)
                    Write16(out.generators, at + field::kGeneratorAmount, links.use(Read16(out.generators, at + field::kGeneratorAmount)));
            }
            for (std::uint32_t m = level.firstModulator(zone); m < level.endModulator(zone); ++m)
                CopyRecord(out.modulators, level.modulators, kModulatorSize, m);
        }
    }
    // The terminal records close the last runs.
    copyHeader(level.headers.size() / level.headerSize - 1);
    // The counts written here are now the totals, so they mark where the last zone's runs end. The
    // terminal generator and modulator must follow, or they would be counted in.
    copyZoneStart(level.zones.size() / kZoneSize - 1);
    CopyRecord(out.generators, level.generators, kGeneratorSize, level.generators.size() / kGeneratorSize - 1);
    CopyRecord(out.modulators, level.modulators, kModulatorSize, level.modulators.size() / kModulatorSize - 1);
    return out;
}

// A sample's position moved from `from` to `to`, clamped to what the field holds.
std::uint32_t Moved(std::uint32_t position, std::uint32_t from, std::uint32_t to)
{
    // Signed 64-bit arithmetic lets a loop point lying before its sample's start go below zero and
    // be clamped: 900 moved from 1000 to 0 gives -100, hence 0.
    const std::int64_t moved = std::int64_t{position} - from + to;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(moved, 0, std::numeric_limits<std::uint32_t>::max()));
}

void Put(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes)
{
    const std::size_t at = out.size();
    out.resize(at + bytes.size());
    // The bytes must not lie inside out, since the resize may move its storage.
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
    // The padding byte is left out of the size: 7 bytes of data are announced as 7 but take 8
    // after the chunk's header.
    if (data.size() & 1) out.push_back(0);
}

}  // namespace

std::vector<std::uint8_t> SoundFontFile::cut(const ProgramSet& programs) const
{
    const Tables& t = tables_;
    Renumbering instruments(t.inst.size() / kInstrumentSize);
    Renumbering samples(t.shdr.size() / kSampleSize);
    const CutLevel presetLevel = Cut(t.presets(), presetsOf(programs), instruments);
    // Relies on the preset cut having finished, as that is what fills the list of instruments.
    // Samples have a numbering of their own, so the list being walked does not grow meanwhile.
    const CutLevel instrumentLevel = Cut(t.instruments(), instruments.kept(), samples);

    // Each kept sample, followed by its padding, one after the other. A
    // compressed sample's start and end are byte offsets, and its loop is
    // its own decoded sample's: only the start and end move.
    std::vector<std::uint8_t> headers;
    std::uint64_t sampleBytes = 0;
    for (const std::uint32_t s : samples.kept()) {
        const std::size_t at = CopyRecord(headers, t.shdr, kSampleSize, s);
        // Both are read before the fields are overwritten, because the lengths and the moves below
        // need the old values.
        const std::uint32_t start = Read32(headers, at + field::kSampleStart);
        const std::uint32_t end = Read32(headers, at + field::kSampleEnd);
        if (Read16(headers, at + field::kSampleType) & kCompressedSample) {
            Write32(headers, at + field::kSampleStart, static_cast<std::uint32_t>(sampleBytes));
            Write32(headers, at + field::kSampleEnd, static_cast<std::uint32_t>(sampleBytes + end - start));
            // An odd length is rounded up so that the next sample starts on an even byte: 1001
            // bytes placed at 0 end at 1001, and the next sample starts at 1002.
            sampleBytes += end - start + ((end - start) & 1);
        } else {
            // Uncompressed positions count 16-bit samples, not bytes. The total is even after
            // either branch, so halving it is exact: with 400 bytes placed, a sample at 1000 to
            // 1500 moves to 200 to 700.
            const auto newStart = static_cast<std::uint32_t>(sampleBytes / 2);
            for (const std::size_t f : {field::kSampleStart, field::kSampleEnd, field::kSampleLoopStart, field::kSampleLoopEnd})
                Write32(headers, at + f, Moved(Read32(headers, at + f), start, newStart));
            sampleBytes += (std::uint64_t{end} - start + kSamplePadding) * 2;
        }
        const std::uint32_t link = Read16(headers, at + field::kSampleLink);
        // All samples were numbered by the cuts above, so a link to one further down the list
        // resolves too. A link to a sample left out, or beyond the table, becomes 0.
        Write16(headers, at + field::kSampleLink, samples.kept(link) ? samples.newIndex(link) : 0);
    }
    CopyRecord(headers, t.shdr, kSampleSize, t.shdr.size() / kSampleSize - 1);

    std::vector<std::uint8_t> tables;
    // The SoundFont format fixes the order of these chunks.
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
    // Counts everything after the size field: the sfbk tag, the padded info, the sdta list with
    // its smpl header, and the pdta list. With 100 bytes of info, 2000 of samples and 500 of
    // tables it is 2636, and the whole font takes 2644.
    const std::uint64_t riffSize = 4 + info + 8 + 4 + 8 + sampleBytes + 8 + 4 + tables.size();
    std::vector<std::uint8_t> font;
    font.reserve(8 + riffSize);
    Put(font, "RIFF");
    Put32(font, riffSize);
    Put(font, "sfbk");
    // Copied whole with no header written for it, so the info bytes must carry their own.
    Put(font, t.info);
    if (t.info.size() & 1) font.push_back(0);
    Put(font, "LIST");
    Put32(font, 4 + 8 + sampleBytes);
    Put(font, "sdta");
    Put(font, "smpl");
    // No padding follows the sample data, as its size is even.
    Put32(font, sampleBytes);
    for (const std::uint32_t s : samples.kept()) {
        const std::size_t at = s * kSampleSize;
        // The positions come from the original header, since the rewritten ones refer to the new
        // font. Each read must append exactly the bytes counted for it above, padding included, or
        // the later offsets and the sizes already written would not match.
        const std::uint32_t start = Read32(t.shdr, at + field::kSampleStart);
        const std::uint32_t end = Read32(t.shdr, at + field::kSampleEnd);
        const bool read = Read16(t.shdr, at + field::kSampleType) & kCompressedSample ? readCompressedSample(start, end, font)
                                                                                    : readSamples(start, end, font);
        // A failed read drops the partly built font; the caller gets an empty vector.
        if (!read) return {};
    }
    Put(font, "LIST");
    Put32(font, 4 + tables.size());
    Put(font, "pdta");
    Put(font, tables);
    return font;
}

}  // namespace mci
