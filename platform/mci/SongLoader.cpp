#include "platform/mci/SongLoader.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>

#include "platform/system/PlainFile.h"

namespace mci {
namespace {

// Far beyond any song (the largest of an orchestral score take a few hundred
// kilobytes), and small enough that the worst file of this size is read and
// checked well within the deadline.
constexpr std::size_t kMaxSongBytes = 2 * 1024 * 1024;
// Up to this size a song is read and checked in a millisecond or two, less
// than a busy machine may take to start a thread: it is done on the spot.
constexpr std::uintmax_t kReadOnTheSpotBytes = 256 * 1024;

// Checked anew at every open: the file chosen once may since have been
// replaced by a FIFO or a device, which is never read. A file too large to
// be a song counts as missing.
LoadedSong ReadAndCheck(const std::string& path)
{
    auto bytes = sys::ReadPlainFile(path, kMaxSongBytes);
    if (!bytes) return {std::nullopt, ErrorCode::FileNotFound};
    auto song = MidiFile::Parse(std::move(*bytes));
    if (!song) return {std::nullopt, ErrorCode::InvalidFile};
    return {std::move(song), ErrorCode::None};
}

// What the loading thread hands over; shared, so that either side may go first.
struct Handover {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<LoadedSong> result;
};

}  // namespace

LoadedSong LoadSong(const std::string& path, std::chrono::milliseconds deadline)
{
    // A missing file, a FIFO or a device (of no size) is refused on the spot as well.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || static_cast<std::uintmax_t>(status.st_size) <= kReadOnTheSpotBytes)
        return ReadAndCheck(path);
    auto handover = std::make_shared<Handover>();
    try {
        std::thread([handover, path] {
            LoadedSong loaded = ReadAndCheck(path);
            std::lock_guard lock(handover->mutex);
            handover->result = std::move(loaded);
            handover->done.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        return {std::nullopt, ErrorCode::DeviceUnavailable};  // no thread to be had
    }
    std::unique_lock lock(handover->mutex);
    if (!handover->done.wait_for(lock, deadline, [&] { return handover->result.has_value(); }))
        return {std::nullopt, ErrorCode::FileNotFound};
    return std::move(*handover->result);
}

}  // namespace mci
