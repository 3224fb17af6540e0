#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace sys {
class PlainFileQuestion;
}

namespace app {

// The check that a song the player chose is a plain file, asked apart from
// the window's thread (sys::PlainFileQuestion): storage that stops answering
// never freezes the window. The answer comes within the call when the
// storage answers in a few milliseconds, else on the window's thread through
// its event loop; a new question drops the one before, whose answer never
// comes.
class ChosenFileCheck {
public:
    ChosenFileCheck();
    ~ChosenFileCheck();
    ChosenFileCheck(const ChosenFileCheck&) = delete;
    ChosenFileCheck& operator=(const ChosenFileCheck&) = delete;

    void operator()(const std::string& file, std::function<void(bool plain)> then);

private:
    void answered();
    void drop();

    std::unique_ptr<sys::PlainFileQuestion> question_;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void(bool)> then_;
};

}  // namespace app
