#pragma once

#include <memory>
#include <string>

#include "platform/mci/Device.h"
#include "platform/mci/ErrorCode.h"

namespace mci {

enum class DeviceType { Sequencer };

struct OpenResult {
    std::unique_ptr<Device> device;  // empty when error is set
    ErrorCode error = ErrorCode::None;
};

// Makes the device that plays one file.
class DeviceFactory {
public:
    virtual ~DeviceFactory() = default;
    virtual OpenResult open(DeviceType type, const std::string& path) = 0;
};

}  // namespace mci
