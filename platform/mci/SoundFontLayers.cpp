#include <algorithm>
#include <array>

#include "platform/mci/SoundFontFile.h"
#include "platform/mci/SoundFontRecords.h"

namespace mci {
namespace {

using namespace sf2;

constexpr std::uint16_t kKeyRangeGenerator = 43;
constexpr int kKeys = 128;

// A zone's keys (lowest, highest) and the record its level's link names;
// no link for a global zone.
struct Zone {
    int low = 0;
    int high = kKeys - 1;
    std::optional<std::uint32_t> link;
};

Zone ReadZone(const Level& level, std::uint32_t zone)
{
    Zone read;
    for (std::uint32_t g = level.firstGenerator(zone); g < level.endGenerator(zone); ++g) {
        const std::size_t at = g * kGeneratorSize;
        const std::uint32_t kind = Read16(level.generators, at + field::kGeneratorKind);
        const std::uint32_t amount = Read16(level.generators, at + field::kGeneratorAmount);
        if (kind == kKeyRangeGenerator) {
            read.low = static_cast<int>(amount & 0xff);
            read.high = std::min(static_cast<int>(amount >> 8), kKeys - 1);
        } else if (kind == level.linkKind) {
            read.link = amount;
        }
    }
    return read;
}

}  // namespace

// A note on starts one voice for every instrument zone under every preset
// zone that holds its key; velocity ranges are left out, which only counts
// more.
int SoundFontFile::mostVoicesPerNote(const ProgramSet& programs) const
{
    const Level presets = tables_.presets();
    const Level instruments = tables_.instruments();
    int most = 1;
    for (const std::uint32_t p : presetsOf(programs)) {
        std::array<int, kKeys> voices{};
        for (std::uint32_t pz = presets.firstZone(p); pz < presets.endZone(p); ++pz) {
            const Zone presetZone = ReadZone(presets, pz);
            if (!presetZone.link) continue;
            const std::uint32_t i = *presetZone.link;
            for (std::uint32_t iz = instruments.firstZone(i); iz < instruments.endZone(i); ++iz) {
                const Zone zone = ReadZone(instruments, iz);
                if (!zone.link) continue;
                for (int key = std::max(zone.low, presetZone.low); key <= std::min(zone.high, presetZone.high); ++key)
                    ++voices[static_cast<std::size_t>(key)];
            }
        }
        most = std::max(most, *std::max_element(voices.begin(), voices.end()));
    }
    return most;
}

}  // namespace mci
