/*
 * Writes each drawing call as text into a log held by reference, which has to outlive the surface
 * and may be shared with other fakes.
 */
#pragma once

#include <sstream>

#include "platform/forms/Form.h"
#include "tests/support/RecordingCallLog.h"

namespace testsupport {

// Stands in for the screen: logs the form's drawing operations.
class RecordingFormSurface final : public forms::FormSurface {
public:
    explicit RecordingFormSurface(RecordingCallLog& log) : log_(log) {}

    void cls() override { log_.push_back("cls"); }
    void refresh() override { log_.push_back("refresh"); }
    void line(float x1, float y1, float x2, float y2, forms::Color color, bool box) override
    {
        std::ostringstream text;
        text << "line " << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << " color " << color << (box ? " box" : "");
        log_.push_back(text.str());
    }

private:
    RecordingCallLog& log_;
};

}  // namespace testsupport
