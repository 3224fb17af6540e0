#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace sys {

// Whether a name is a plain file (IsPlainFile), asked of a child process:
// a look-up on storage that stops answering then holds back nothing but
// the child, which is killed when the question is dropped unanswered.
class PlainFileQuestion {
public:
    explicit PlainFileQuestion(const std::string& path);
    ~PlainFileQuestion();
    PlainFileQuestion(const PlainFileQuestion&) = delete;
    PlainFileQuestion& operator=(const PlainFileQuestion&) = delete;

    // Readable once the answer has come; -1 when it is known already.
    int answerFd() const { return answerFd_; }
    // The answer, once answerFd() is readable (or at once when it is -1).
    bool answer();

private:
    pid_t child_ = -1;
    int answerFd_ = -1;
    std::optional<bool> known_;
};

}  // namespace sys
