/*
 * Logs each request to open a picture, opening nothing, in a shared log that has to outlive it.
 */
#pragma once

#include "game/Ports.h"
#include "tests/support/RecordingCallLog.h"

namespace testsupport {

class RecordingPictureOpener final : public game::PictureOpener {
public:
    explicit RecordingPictureOpener(RecordingCallLog& log) : log_(log) {}

    void OpenPicture() override { log_.push_back("open picture"); }

private:
    RecordingCallLog& log_;
};

}  // namespace testsupport
