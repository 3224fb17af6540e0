/*
 * Opens and reads regular files only, turning away directories, devices and pipes. FileDescriptor
 * owns a descriptor and closes it; OpenPlainFile hands one out after checking its type,
 * ReadPlainFile reads it to the end under a size limit, and ReadAt fetches an exact range from any
 * descriptor.
 */
#include "infrastructure/system/PlainFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // Without this test, assigning an object to itself would close the descriptor it is meant to
    // keep.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

// The caller takes over closing; -1 left behind keeps the destructor from closing it as well.
int FileDescriptor::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool IsPlainFile(const std::string& path)
{
    if (path.empty()) return false;
    const std::filesystem::path file(path);
    const std::string name = file.filename().string();
    // The name is empty when the path ends in a slash; names starting with a dot are refused here,
    // though OpenPlainFile accepts them.
    if (name.empty() || name.front() == '.') return false;
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

void CheckPlainFileHere(const std::string& path, const std::function<void(bool plain)>& then)
{
    then(IsPlainFile(path));
}

FileDescriptor OpenPlainFile(const std::string& path)
{
    if (path.empty()) return {};
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) return {};
    struct stat status {};
    // Checks the opened descriptor rather than the path, so the file tested is the one read, even
    // if the path is replaced meanwhile.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return file;
}

bool ReadAt(int fd, std::uint64_t offset, void* into, std::size_t count)
{
    auto* bytes = static_cast<std::uint8_t*>(into);
    while (count > 0) {
        // pread leaves the descriptor's own position alone, and a short read continues from where
        // it stopped.
        const ssize_t got = ::pread(fd, bytes, count, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended before count bytes; into may then be partly filled.
        if (got <= 0) return false;
        bytes += got;
        offset += static_cast<std::uint64_t>(got);
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> ReadPlainFile(const std::string& path, std::size_t maxBytes)
{
    const FileDescriptor file = OpenPlainFile(path);
    if (!file.valid()) return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || static_cast<std::uint64_t>(status.st_size) > maxBytes) return std::nullopt;
    // Sized at once: grown by doubling, a large file would take twice its size
    // for a moment. The size is only a hint; what is read decides.
    std::vector<std::uint8_t> bytes;
    // Must follow the limit check, which keeps the reservation within maxBytes.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        // Checked again for each chunk because the file may have grown since fstat.
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) return std::nullopt;
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
}

}  // namespace sys
