#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace sys {

// A plain file kept open by a child process of its own, which reads the
// parts asked of it. A thread waiting on storage that stops answering keeps
// the whole process alive until the storage answers, even once the program
// has exited; waiting on the child's reply, it holds back nothing but
// itself. Where no child can be started, the file is read here.
class ApartFile {
public:
    // Invalid when `path` is missing or no plain file (see OpenPlainFile).
    static ApartFile Open(const std::string& path);
    ApartFile();
    ~ApartFile();
    ApartFile(ApartFile&&) noexcept;
    ApartFile& operator=(ApartFile&&) noexcept;

    bool valid() const { return impl_ != nullptr; }
    std::uint64_t size() const;
    // Exactly `count` bytes at `offset`; false when the file ends first or
    // cannot be read. One call at a time.
    bool readAt(std::uint64_t offset, void* into, std::size_t count) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sys
