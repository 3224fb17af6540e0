#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sys {

// An open file descriptor, closed when dropped.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    int release();

private:
    int fd_ = -1;
};

// A plain file that exists: not a folder, not a hidden file (name starting with a dot).
bool IsPlainFile(const std::string& path);

// Tells whether a name is a plain file (IsPlainFile), then calls `then` on
// the caller's thread, at once or later; a later question may drop an
// earlier one unanswered. The game asks apart from the window's thread, so
// that storage that stops answering never freezes the window.
using PlainFileCheck = std::function<void(const std::string& path, std::function<void(bool plain)> then)>;
// The check made here and now.
void CheckPlainFileHere(const std::string& path, const std::function<void(bool plain)>& then);

// Opens `path` for reading only when it is a plain file at this very moment.
// The open never blocks and the check is made on the open descriptor, so a
// FIFO, a device or a folder put in a file's place is never read and never
// makes the game wait. Invalid when the file is missing or not plain.
FileDescriptor OpenPlainFile(const std::string& path);

// Reads exactly `count` bytes at `offset` of the open file `fd`, leaving its
// offset where it is; false when the file ends first or cannot be read.
bool ReadAt(int fd, std::uint64_t offset, void* into, std::size_t count);

// The whole content of a plain file of at most `maxBytes` bytes; nothing when
// the file is missing, not plain, larger or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadPlainFile(const std::string& path, std::size_t maxBytes);

}  // namespace sys
