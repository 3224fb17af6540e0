/*
 * Logs each request for the result pause in a shared call log, which has to outlive this object.
 */
#pragma once

#include "game/Ports.h"
#include "tests/support/RecordingCallLog.h"

namespace testsupport {

class RecordingMusicPort final : public game::MusicPort {
public:
    explicit RecordingMusicPort(RecordingCallLog& log) : log_(log) {}

    void ResultPause() override { log_.push_back("result pause"); }

private:
    RecordingCallLog& log_;
};

}  // namespace testsupport
