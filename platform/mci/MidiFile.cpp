/*
 * Checks that bytes form a complete MIDI file and keeps them unchanged, apart from removing a RIFF
 * wrapper. Parse unwraps, reads the header, then goes from chunk to chunk and has each track's
 * events walked. The reading goes through a cursor whose failure flag stays set once raised, so
 * several reads can be made in a row and tested together afterwards.
 */
#include "platform/mci/MidiFile.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace mci {
namespace {

// Reads big-endian numbers and variable-length quantities, failing on truncation.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

    bool atEnd() const { return at_ >= data_.size(); }
    bool failed() const { return failed_; }
    std::size_t left() const { return data_.size() - std::min(at_, data_.size()); }

    std::uint32_t byte()
    {
        if (atEnd()) {
            failed_ = true;
            return 0;
        }
        return data_[at_++];
    }
    // Gives 0 at the end without raising the failure flag; 0 has no status bit, so a track ending
    // right after a delta time is not taken for a new status.
    std::uint32_t peek() const { return atEnd() ? 0 : data_[at_]; }
    std::uint32_t number(int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | byte();
        return value;
    }
    std::uint32_t varLength()
    {
        // Seven bits come from each byte, and a clear top bit marks the last: 0x81 0x48 gives 1 *
        // 128 + 72 = 200. A fourth byte with its top bit still set is a failure.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = byte();
            value = value << 7 | (b & 0x7f);
            if (!(b & 0x80)) return value;
        }
        failed_ = true;
        return 0;
    }
    bool tag(const char* name)
    {
        // On a mismatch the position stays put, so the caller can try another name or skip the
        // four bytes itself.
        if (left() < 4 || std::memcmp(&data_[at_], name, 4) != 0) return false;
        at_ += 4;
        return true;
    }
    void skip(std::size_t count)
    {
        // The position stops at the end of the data, which keeps left() and subspan() within range
        // after a failure.
        if (count > left()) failed_ = true;
        at_ += std::min(count, left());
    }
    std::span<const std::uint8_t> take(std::size_t count)
    {
        if (count > left()) {
            failed_ = true;
            count = left();
        }
        const auto part = data_.subspan(at_, count);
        at_ += count;
        return part;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

int DataBytes(std::uint32_t status)
{
    const std::uint32_t kind = status & 0xf0;
    return kind == 0xc0 || kind == 0xd0 ? 1 : 2;
}

// Walks one track's events to its end; false if one of them is malformed.
bool ReadTrack(std::span<const std::uint8_t> track)
{
    Reader in(track);
    std::uint32_t running = 0;
    while (!in.atEnd() && !in.failed()) {
        in.varLength();
        std::uint32_t status = in.peek();
        if (status & 0x80) {
            in.byte();
        } else if (running) {
            // The byte just peeked is the first data byte, not a status. It is left unread so that
            // the skip below counts it.
            status = running;
        } else {
            return false;
        }
        if (status == 0xff) {
            const std::uint32_t type = in.byte();
            in.skip(in.varLength());
            // An end-of-track event finishes the walk; bytes after it in the chunk are not looked
            // at.
            if (type == 0x2f) break;
        } else if (status == 0xf0 || status == 0xf7) {
            in.skip(in.varLength());
        } else if (status >= 0x80 && status < 0xf0) {
            running = status;
            in.skip(static_cast<std::size_t>(DataBytes(status)));
        } else {
            return false;
        }
    }
    return !in.failed();
}

// The MIDI data of an .rmi file: the "data" chunk of a RIFF "RMID" form.
std::optional<std::vector<std::uint8_t>> UnwrapRiff(const std::vector<std::uint8_t>& bytes)
{
    Reader in(bytes);
    if (!in.tag("RIFF")) return bytes;
    in.skip(4);
    if (!in.tag("RMID")) return std::nullopt;
    while (!in.atEnd() && !in.failed()) {
        const bool isData = in.tag("data");
        if (!isData) in.skip(4);
        std::uint32_t size = 0;
        // RIFF sizes are little-endian, unlike MIDI's: 2C 01 00 00 is 300.
        for (int shift = 0; shift < 32; shift += 8) size |= in.byte() << shift;
        const auto chunk = in.take(size);
        if (isData && !in.failed()) return std::vector<std::uint8_t>(chunk.begin(), chunk.end());
        // RIFF chunks start at even offsets, and the padding byte is not counted in the size.
        if (size % 2) in.skip(1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<MidiFile> MidiFile::Parse(std::vector<std::uint8_t> bytes)
{
    auto plain = UnwrapRiff(bytes);
    if (!plain) return std::nullopt;

    Reader in(*plain);
    if (!in.tag("MThd")) return std::nullopt;
    const std::uint32_t headerLength = in.number(4);
    const std::uint32_t format = in.number(2);
    const std::uint32_t trackCount = in.number(2);
    const std::uint32_t division = in.number(2);
    // Time-code divisions are not played by the synthesiser's player.
    if (in.failed() || headerLength < 6 || format > 2 || trackCount == 0 || division == 0 || (division & 0x8000)) {
        return std::nullopt;
    }
    // The length was found to be at least 6 above, so the subtraction cannot wrap. A longer
    // header's extra bytes are passed over.
    in.skip(headerLength - 6);

    std::uint32_t tracksRead = 0;
    while (tracksRead < trackCount && !in.atEnd()) {
        const bool isTrack = in.tag("MTrk");
        if (!isTrack) in.skip(4);
        const auto chunk = in.take(in.number(4));
        if (in.failed()) return std::nullopt;
        // Chunks of other kinds are stepped over and do not count towards the announced tracks.
        if (!isTrack) continue;
        if (!ReadTrack(chunk)) return std::nullopt;
        ++tracksRead;
    }
    // The player refuses a file with fewer tracks than its header announces.
    if (tracksRead != trackCount) return std::nullopt;
    return MidiFile(std::move(*plain));
}

}  // namespace mci
