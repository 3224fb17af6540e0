#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <sys/stat.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct fuse;

namespace testsupport {

// A FUSE mount of the test's own, serving files it is given, whose reads
// the test can hold back as long as it likes: storage that stops answering,
// as a dead network share or a pulled USB stick does. Every read, and every
// look-up of a name when asked, waits while held. Unmounted, with everything
// held let go, when dropped.
class HeldStorage {
public:
    HeldStorage();
    ~HeldStorage();
    HeldStorage(const HeldStorage&) = delete;
    HeldStorage& operator=(const HeldStorage&) = delete;

    // False when FUSE cannot mount here (no /dev/fuse, no right to mount).
    bool mounted() const { return fuse_ != nullptr; }
    // Where a file added as `name` is seen.
    std::string path(const std::string& name) const { return mountPoint_ + "/" + name; }
    void add(const std::string& name, std::vector<std::uint8_t> bytes);

    void holdReads();
    void holdLookups();
    void letGo();
    // Waits until `count` reads or look-ups are held at once; false after `limit`.
    bool waitForHeldRequests(int count, std::chrono::milliseconds limit);

    // FUSE's callbacks.
    int attributesOf(const std::string& name, struct stat& into);
    int read(const std::string& name, char* into, std::size_t size, std::int64_t offset);

private:
    void waitWhileHeld(bool lookup);

    std::string mountPoint_;
    struct fuse* fuse_ = nullptr;
    std::thread loop_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
    bool readsHeld_ = false;
    bool lookupsHeld_ = false;
    int heldRequests_ = 0;
};

}  // namespace testsupport
