#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sys {

// Reads plain files each in a child process of its own. A thread waiting on
// storage that stops answering (a FUSE or network file) keeps the whole
// process alive until the storage answers, even once the program has
// exited; a child holds back only itself. A read can so be given up at any
// moment, and the program can always end: a child given up is killed and
// goes once its storage answers.
//
// One thread reads at a time; wake() may come from any thread.
class ApartReader {
public:
    enum class Outcome { Read, Refused, GivenUp, NoChild };
    struct Result {
        Outcome outcome;
        std::vector<std::uint8_t> bytes;  // when Read
    };

    ApartReader();
    ~ApartReader();
    ApartReader(const ApartReader&) = delete;
    ApartReader& operator=(const ApartReader&) = delete;

    // The whole content of `path`, as ReadPlainFile gives it (Refused where
    // that gives nothing). Checks `stillWanted` at each wake() and gives the
    // read up once it says no. NoChild when no process can be started: the
    // caller then reads the file itself.
    Result read(const std::string& path, std::size_t maxBytes, const std::function<bool()>& stillWanted);
    // Makes the reading thread ask `stillWanted` again.
    void wake();
    // Children given up that have not ended yet.
    int abandoned();

private:
    // At most this many children given up at once; a read beyond waits.
    static constexpr int kMaxAbandoned = 8;

    void reap();
    void abandon(pid_t child);
    bool waitForRoom(const std::function<bool()>& stillWanted);
    // Whether a wake() came; clears it.
    bool takeWake();

    int wakeFd_ = -1;
    std::vector<pid_t> abandoned_;
};

}  // namespace sys
