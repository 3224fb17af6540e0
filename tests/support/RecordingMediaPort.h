#pragma once

#include <string>
#include <vector>

#include "game/Ports.h"
#include "platform/forms/qt/PictureImages.h"
#include "tests/support/RecordingCallLog.h"

namespace testsupport {

// Remembers the jingles played and the clear frames asked for; loads pictures as the game does.
class RecordingMediaPort final : public game::MediaPort {
public:
    explicit RecordingMediaPort(RecordingCallLog& log) : log_(log) {}

    void PlayJingle(int n) override
    {
        jingles.push_back(n);
        log_.push_back("jingle " + std::to_string(n));
    }
    void LoadClearFrames(const std::string& first, const std::string& second) override
    {
        clearFrames.emplace_back(first, second);
        log_.push_back("clear frames");
    }
    forms::Picture LoadPicture(const std::string& path) override { return forms::LoadPicture(path); }

    std::vector<int> jingles;
    std::vector<std::pair<std::string, std::string>> clearFrames;

private:
    RecordingCallLog& log_;
};

}  // namespace testsupport
