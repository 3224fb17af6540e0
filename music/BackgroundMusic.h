#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "music/CommandPort.h"
#include "music/MusicState.h"
#include "infrastructure/system/PlainFile.h"

namespace forms {
class CommonDialog;
class MenuItem;
}  // namespace forms

namespace sys {
class Clock;
}

namespace music {

// The background music: one MIDI song under the alias "song", kept looping by
// polling, paused while a result is shown, and the BGM menu. The player's wish
// lives in the check marks of MnuBGMON and MnuBGMOFF; BgmOn says whether the
// music runs now. Everything runs on the window's thread.
class BackgroundMusic {
public:
    struct Controls {
        forms::MenuItem& MnuBGMON;
        forms::MenuItem& MnuBGMOFF;
        forms::CommonDialog& CommonDialog1;
    };

    // `doEvents` lets the window process its pending events; `appPath` is the
    // program folder ending in its separator, which the device must take
    // relative names from.
    BackgroundMusic(CommandPort& port, const sys::Clock& clock, Controls controls, std::function<void()> doEvents,
                    std::string appPath);

    // The three places of the main program: after the window is shown, on
    // every pass of the main loop, and when quitting.
    void Start();
    void Upkeep();
    // How long the upkeep has nothing to do: until its next mode check while
    // the music is on, or until the music's return after a result; nothing
    // when it has no work ahead. The main loop sleeps that long at most.
    std::optional<std::uint32_t> MillisecondsUntilUpkeepIsDue() const;
    void Shutdown();
    // The first step of showing a result.
    void ResultPause();

    // How 曲の選択 checks that the chosen name is a plain file; by default here, at once.
    void setPlainFileCheck(sys::PlainFileCheck check) { checkPlainFile_ = std::move(check); }

    void OnMnuBGMONClick();
    void OnMnuBGMOFFClick();
    void OnMnuSentakuClick();
    // 曲の選択 from the point where the player has chosen `file`: a file
    // dropped on the window.
    void ChooseSong(const std::string& file);

    void PlayBgm(const std::string& file);
    void CheckBgm();

    const MusicState& state() const { return state_; }

private:
    static constexpr std::uint32_t kCheckInterval = 500;  // ms between mode checks
    static constexpr std::uint32_t kResumeDelay = 2000;   // ms from a result to the music's return

    std::int32_t send(const char* command) { return port_.send(command, nullptr, 0); }
    // The steps of 曲の選択 once the chosen name is known to be a plain file.
    void PlayChosenSong(const std::string& file);

    CommandPort& port_;
    const sys::Clock& clock_;
    Controls controls_;
    std::function<void()> doEvents_;
    std::string appPath_;
    sys::PlainFileCheck checkPlainFile_ = sys::CheckPlainFileHere;
    std::string defaultTune_;
    MusicState state_;
};

}  // namespace music
