/*
 * Turns what is asked of a music device into lines of text that a test can compare. The factory
 * hands each device a reference to its own log, so the factory has to outlive its devices, whose
 * destructors still write a "close" line.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mci/Device.h"
#include "platform/mci/DeviceFactory.h"

namespace testsupport {

// A device that only writes what it is asked to a shared log.
class FakeMusicDevice final : public mci::Device {
public:
    FakeMusicDevice(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~FakeMusicDevice() override { log_.push_back("close " + name_); }

    mci::ErrorCode play() override { return record("play", mci::Mode::Playing); }
    mci::ErrorCode stop() override { return record("stop", mci::Mode::Stopped); }
    mci::ErrorCode seekToStart() override { return record("seek", mci::Mode::Stopped); }
    mci::Mode mode() override { return mode_; }

private:
    // Every command succeeds and changes the mode at once; playing a device opened as "a.mid" logs
    // "play a.mid". Asking for the mode leaves no line.
    mci::ErrorCode record(const char* what, mci::Mode next)
    {
        log_.push_back(std::string(what) + " " + name_);
        mode_ = next;
        return mci::ErrorCode::None;
    }

    std::string name_;
    std::vector<std::string>& log_;
    mci::Mode mode_ = mci::Mode::Stopped;
};

// Opens fake devices named after the file, or fails with `failure` when set.
class FakeMusicDeviceFactory final : public mci::DeviceFactory {
public:
    mci::OpenResult open(mci::DeviceType, const std::string& path) override
    {
        // Noted before the failure check, so refused opens are listed too.
        opened.push_back(path);
        if (failure != mci::ErrorCode::None) return {nullptr, failure};
        return {std::make_unique<FakeMusicDevice>(path, log), mci::ErrorCode::None};
    }

    std::vector<std::string> opened;
    std::vector<std::string> log;
    mci::ErrorCode failure = mci::ErrorCode::None;
};

}  // namespace testsupport
