#pragma once

#include <fstream>
#include <string>

namespace testing_support {

// Kilobytes of this process's memory by a /proc/self/status field.
inline long StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

// How far this process's resident memory rose, at its peak, above where it
// stood when the measuring began.
class PeakGrowth {
public:
    PeakGrowth() : startKilobytes_(StatusKilobytes("VmRSS"))
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        measurable_ = static_cast<bool>(clear.flush());
    }

    // False where the system does not let the peak be reset.
    bool measurable() const { return measurable_; }
    double megabytes() const { return (StatusKilobytes("VmHWM") - startKilobytes_) / 1024.0; }

private:
    long startKilobytes_;
    bool measurable_ = false;
};

}  // namespace testing_support
