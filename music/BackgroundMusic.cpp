/*
 * Keeps one song playing by sending command strings through the port and polling its mode,
 * starting it again whenever it is found not playing. Start puts on the default tune; after that,
 * repeated calls to Upkeep do both timed jobs, the mode check and the return after a result. BgmOn
 * gates PlayBgm and CheckBgm, so code that wants sound must set it first. BgmFile holds the song
 * that the menu and the return after a result play.
 */
#include "music/BackgroundMusic.h"

#include <filesystem>

#include "infrastructure/system/Clock.h"
#include "infrastructure/system/FileFilters.h"
#include "infrastructure/system/DataFiles.h"
#include "infrastructure/system/PlainFile.h"
#include "infrastructure/system/ProgramFolder.h"
#include "music/MusicTexts.h"
#include "music/SongCommands.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/OpenFilter.h"

namespace music {

BackgroundMusic::BackgroundMusic(CommandPort& port, const sys::Clock& clock, Controls controls,
                                 std::function<void()> doEvents, std::string appPath)
    : port_(port),
      clock_(clock),
      controls_(controls),
      doEvents_(std::move(doEvents)),
      appPath_(std::move(appPath)),
      defaultTune_(sys::DataPath(appPath_, sys::datafiles::kDefaultTune))
{
}

void BackgroundMusic::Start()
{
    // Set before PlayBgm, which returns at once while BgmOn is false.
    state_.BgmOn = true;
    doEvents_();
    PlayBgm(defaultTune_);
    state_.BgmFile = defaultTune_;
    state_.BgmCheckTick = clock_.tickCount();
}

void BackgroundMusic::Upkeep()
{
    if (sys::MoreThanElapsed(state_.BgmCheckTick, clock_.tickCount(), kCheckInterval)) {
        CheckBgm();
        state_.BgmCheckTick = clock_.tickCount();
    }
    if (state_.BgmResumePending && sys::MoreThanElapsed(state_.ResultTick, clock_.tickCount(), kResumeDelay)) {
        // The check mark is read only now, so switching the music off during the pause keeps it
        // silent. The pending flag is dropped either way.
        if (controls_.MnuBGMON.checked()) {
            state_.BgmOn = true;
            doEvents_();
            PlayBgm(state_.BgmFile);
            state_.BgmCheckTick = clock_.tickCount();
        }
        state_.BgmResumePending = false;
    }
}

std::optional<std::uint32_t> BackgroundMusic::MillisecondsUntilUpkeepIsDue() const
{
    const std::uint32_t now = clock_.tickCount();
    std::optional<std::uint32_t> due;
    // The upkeep acts once more than `limit` ms have passed since `since`.
    const auto dueAfter = [&](std::uint32_t since, std::uint32_t limit) {
        // With since 1000, limit 500 and now 1200 this gives 301; at now 1600 it gives -99, which
        // becomes a wait of 0. Reading the unsigned difference as signed keeps this right when the
        // counter wraps.
        const auto left = static_cast<std::int32_t>(since + limit + 1 - now);
        const std::uint32_t wait = left > 0 ? static_cast<std::uint32_t>(left) : 0;
        if (!due || wait < *due) due = wait;
    };
    if (state_.BgmOn) dueAfter(state_.BgmCheckTick, kCheckInterval);
    if (state_.BgmResumePending) dueAfter(state_.ResultTick, kResumeDelay);
    return due;
}

void BackgroundMusic::Shutdown()
{
    send(kStopSong);
    send(kCloseSong);
}

void BackgroundMusic::ResultPause()
{
    // Set even when the music is off, since Upkeep decides by the menu. Another result during the
    // pause moves the tick and so restarts the delay.
    state_.BgmResumePending = true;
    state_.ResultTick = clock_.tickCount();
    if (state_.BgmOn) {
        send(kStopSong);
        send(kCloseSong);
        state_.BgmOn = false;
    }
}

void BackgroundMusic::OnMnuBGMONClick()
{
    if (controls_.MnuBGMON.checked()) return;
    state_.BgmOn = true;
    PlayBgm(state_.BgmFile);
    controls_.MnuBGMON.setChecked(true);
    controls_.MnuBGMOFF.setChecked(false);
}

void BackgroundMusic::OnMnuBGMOFFClick()
{
    if (controls_.MnuBGMOFF.checked()) return;
    // The song is stopped but stays open; the close in PlayBgm or Shutdown comes later.
    send(kStopSong);
    state_.BgmOn = false;
    controls_.MnuBGMOFF.setChecked(true);
    controls_.MnuBGMON.setChecked(false);
}

void BackgroundMusic::OnMnuSentakuClick()
{
    forms::CommonDialog& dialog = controls_.CommonDialog1;
    dialog.setFilter(forms::FilterListing(sys::Translated(texts::kSongFilter), kSongSuffixes, sys::Translated(sys::kAllFilesFilter)));
    dialog.setDialogTitle(sys::Translated(texts::kSongDialogTitle));
    dialog.setFileName("");
    dialog.showOpen();
    ChooseSong(dialog.fileName());
}

void BackgroundMusic::ChooseSong(const std::string& file)
{
    if (file.empty()) return;
    // The name is captured by value because a check may answer after the caller's string is gone.
    checkPlainFile_(file, [this, file](bool plain) {
        if (plain) PlayChosenSong(file);
    });
}

void BackgroundMusic::PlayChosenSong(const std::string& file)
{
    doEvents_();
    PlayBgm(file);
    // Remembered even when the music is off and PlayBgm sent nothing, so switching it on later
    // plays this choice.
    state_.BgmFile = file;
}

void BackgroundMusic::PlayBgm(const std::string& file)
{
    if (!state_.BgmOn) return;
    // Frees the alias before it is opened again. With no song open these commands may fail, and
    // their results are ignored.
    send(kStopSong);
    send(kCloseSong);
    // A name that cannot be quoted whole is sent by its path from the program
    // folder, which the device starts relative names from: the game's own
    // tune plays whatever its install folder is called. When that cannot be
    // quoted either, nothing is sent, and the song stays closed exactly as
    // if the file could not be opened.
    auto open = OpenSongCommand(file);
    if (!open) open = OpenSongCommand(std::filesystem::path(file).lexically_relative(appPath_).string());
    if (open) port_.send(*open, nullptr, 0);
    send(kPlaySong);
}

void BackgroundMusic::CheckBgm()
{
    if (!state_.BgmOn) return;
    std::string reply;
    if (port_.send(kStatusSongMode, &reply, kStatusReplyLength) != 0) return;
    // Only the first seven characters count. A failed query has already returned, so the song is
    // rewound only on a mode that was really read.
    if (reply.compare(0, 7, kPlayingMode) != 0) {
        send(kSeekSongToStart);
        send(kPlaySong);
    }
}

}  // namespace music
