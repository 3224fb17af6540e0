#pragma once

#include "platform/mci/ErrorCode.h"

namespace mci {

enum class Mode { Stopped, Playing };

// An open device. Destroying it closes it.
class Device {
public:
    virtual ~Device() = default;
    // From the current position; from the beginning after seekToStart() or the end.
    virtual ErrorCode play() = 0;
    // Keeps the position; a later play() goes on from it.
    virtual ErrorCode stop() = 0;
    // Stops, and puts the position back at the beginning.
    virtual ErrorCode seekToStart() = 0;
    // Playing only while sound of the song is still to come.
    virtual Mode mode() = 0;
    // Why a device that opened at once, before its file was read, found the
    // file unplayable later; None while it is fine. A refused device is
    // closed, as if its open had failed.
    virtual ErrorCode refusal() const { return ErrorCode::None; }
};

}  // namespace mci
