// Serves files from memory through a FUSE mount whose requests can be blocked and released at
// will. A background thread runs the FUSE loop, and its callbacks reach the HeldStorage through
// the mount's private data, then wait out any hold before they look at the files. One mutex guards
// the files, the hold flags and the count of waiting requests; one condition variable announces
// both a new waiter and a release. The version macro has to stand before fuse.h, which chooses its
// interface by it.
#define FUSE_USE_VERSION 31
#include "tests/support/HeldStorage.h"

#include "infrastructure/system/ChildProcess.h"

#include <fuse.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace testsupport {
namespace {

HeldStorage& Storage() { return *static_cast<HeldStorage*>(fuse_get_context()->private_data); }

// The mount's root, "/", becomes the empty name, which attributesOf answers as the directory.
std::string NameOf(const char* path) { return path[0] == '/' ? path + 1 : path; }

void* Init(fuse_conn_info* /*connection*/, fuse_config* config)
{
    // Every read reaches the storage: none is answered from the page cache.
    config->direct_io = 1;
    config->kernel_cache = 0;
    // With no caching of names, attributes or misses, the kernel asks again each time, so a hold
    // on look-ups also catches files already seen.
    config->attr_timeout = 0;
    config->entry_timeout = 0;
    config->negative_timeout = 0;
    // FUSE replaces the private data with what this returns, so the pointer has to be passed on
    // for Storage() to work.
    return fuse_get_context()->private_data;
}

int GetAttributes(const char* path, struct stat* into, fuse_file_info* /*file*/)
{
    return Storage().attributesOf(NameOf(path), *into);
}

int Open(const char* path, fuse_file_info* file)
{
    struct stat status {};
    // An open goes through the look-up as well, and so waits while look-ups are held.
    const int found = Storage().attributesOf(NameOf(path), status);
    if (found != 0) return found;
    return (file->flags & O_ACCMODE) == O_RDONLY ? 0 : -EACCES;
}

int Read(const char* path, char* into, size_t size, off_t offset, fuse_file_info* /*file*/)
{
    return Storage().read(NameOf(path), into, size, offset);
}

const fuse_operations kOperations = [] {
    fuse_operations operations{};
    operations.init = Init;
    operations.getattr = GetAttributes;
    operations.open = Open;
    operations.read = Read;
    return operations;
}();

}  // namespace

HeldStorage::HeldStorage()
{
    char pattern[] = "/tmp/soratopi-held-XXXXXX";
    if (!::mkdtemp(pattern)) return;
    mountPoint_ = pattern;
    char program[] = "held-storage";
    char* argv[] = {program, nullptr};
    fuse_args args = FUSE_ARGS_INIT(1, argv);
    fuse* made = fuse_new(&args, &kOperations, sizeof kOperations, this);
    if (!made) return;
    if (fuse_mount(made, mountPoint_.c_str()) != 0) {
        fuse_destroy(made);
        return;
    }
    // Set only once the mount has succeeded, as mounted() goes by it, and before the thread
    // starts, as its loop reads it. The loop uses several workers, so one held request does not
    // keep others from arriving.
    fuse_ = made;
    loop_ = std::thread([this] { fuse_loop_mt(fuse_, 0); });
}

HeldStorage::~HeldStorage()
{
    // Comes first: a worker still blocked in a hold would keep the join below from returning.
    letGo();
    // The game's reading children killed while held go once let go.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sys::ReapLeftReadingChildren() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (fuse_) {
        fuse_exit(fuse_);
        fuse_unmount(fuse_);
        // The loop still uses the fuse object, so it has to end before that is destroyed.
        loop_.join();
        fuse_destroy(fuse_);
    }
    std::error_code ignored;
    std::filesystem::remove(mountPoint_, ignored);
}

void HeldStorage::add(const std::string& name, std::vector<std::uint8_t> bytes)
{
    std::lock_guard lock(mutex_);
    files_[name] = std::move(bytes);
}

void HeldStorage::holdReads()
{
    std::lock_guard lock(mutex_);
    readsHeld_ = true;
}

void HeldStorage::holdLookups()
{
    std::lock_guard lock(mutex_);
    lookupsHeld_ = true;
}

void HeldStorage::letGo()
{
    std::lock_guard lock(mutex_);
    readsHeld_ = lookupsHeld_ = false;
    changed_.notify_all();
}

bool HeldStorage::waitForHeldRequests(int count, std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return heldRequests_ >= count; });
}

void HeldStorage::waitWhileHeld(bool lookup)
{
    std::unique_lock lock(mutex_);
    const auto held = [&] { return lookup ? lookupsHeld_ : readsHeld_; };
    if (!held()) return;
    ++heldRequests_;
    changed_.notify_all();
    // Waiting gives up the mutex, so letGo() and add() can still get in. A hold renewed before
    // this thread wakes keeps it waiting, and counted.
    changed_.wait(lock, [&] { return !held(); });
    --heldRequests_;
}

int HeldStorage::attributesOf(const std::string& name, struct stat& into)
{
    std::memset(&into, 0, sizeof into);
    if (name.empty()) {
        into.st_mode = S_IFDIR | 0755;
        into.st_nlink = 2;
        return 0;
    }
    // Done before locking here, because waitWhileHeld takes the same non-recursive mutex.
    waitWhileHeld(true);
    std::lock_guard lock(mutex_);
    const auto file = files_.find(name);
    if (file == files_.end()) return -ENOENT;
    into.st_mode = S_IFREG | 0444;
    into.st_nlink = 1;
    into.st_size = static_cast<off_t>(file->second.size());
    return 0;
}

int HeldStorage::read(const std::string& name, char* into, std::size_t size, std::int64_t offset)
{
    waitWhileHeld(false);
    std::lock_guard lock(mutex_);
    const auto file = files_.find(name);
    if (file == files_.end()) return -ENOENT;
    const auto& bytes = file->second;
    // A read at or past the end returns 0, meaning end of file. For a 10-byte file, 4096 bytes
    // asked at offset 4 give 6, and at offset 10 give 0.
    if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size()) return 0;
    const std::size_t count = std::min(size, bytes.size() - static_cast<std::size_t>(offset));
    std::memcpy(into, bytes.data() + offset, count);
    return static_cast<int>(count);
}

}  // namespace testsupport
