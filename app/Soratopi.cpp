#include "app/Soratopi.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>

#include "app/DroppedFile.h"
#include "app/GameWiring.h"
#include "app/ShellWiring.h"
#include "app/StartFailure.h"
#include "game/Texts.h"
#include "infrastructure/system/DebugOutput.h"
#include "infrastructure/system/ProgramFolder.h"
#include "platform/forms/DialogBackend.h"
#include "platform/forms/qt/QtDialogs.h"

namespace app {
namespace {

constexpr std::uint32_t kSoundCheckMilliseconds = 500;
// At quit: the longest the fading sounds may take, and what a sound device holds.
constexpr auto kQuietWait = std::chrono::milliseconds(50);
constexpr auto kDeviceHoldsAtMost = std::chrono::milliseconds(30);

}  // namespace

Soratopi::Soratopi(const std::string& programFolder, std::vector<std::string> soundFonts)
    : programFolder_(programFolder),
      // The first frame comes first: the sound font loads once it is shown.
      devices_(mixer_, std::move(soundFonts), mci::SynthDeviceFactory::Loading::WhenAsked, programFolder),
      music_(port_, clock_, {w_.MnuBGMON, w_.MnuBGMOFF, w_.CommonDialog1}, [this] { w_.form.doEvents(); },
             sys::WithTrailingSeparator(programFolder))
{
    w_.form.setEventPump([this] { PumpEvents(); });
    shell_.showWindow = [this] {
        view_.centreOnScreen();
        view_.show();
    };
    shell_.endProgram = [this] { EndProgram(); };
    music_.setPlainFileCheck([this](const std::string& file, std::function<void(bool)> then) {
        chosenSongCheck_(file, std::move(then));
    });
    pictures_.setPlainFileCheck([this](const std::string& file, std::function<void(bool)> then) {
        chosenPictureCheck_(file, std::move(then));
    });
    view_.dialogs().setHelpKeepsClearOf(view_.widgetFor(w_.Pic1));
    view_.dialogs().setHelpTexts(game::Translated(game::texts::kHelpTitle),
                                 game::Translated(game::texts::kHelpFileMissing));
    WireShell(w_, shell_);
    WireGame(game_);
    WireMusicMenu();
    WireDrops();
}

Soratopi::~Soratopi() { output_.reset(); }

void Soratopi::SleepUntilNeeded()
{
    // Every sound starts in a handler or the upkeep, so the device is awake
    // before the loop waits; while sound plays the loop looks again now and
    // then, to let the device rest soon after the sound ends.
    const bool sounding = mixer_.sounding();
    if (output_ && sounding) output_->wake();
    if (output_ && !sounding) output_->sleep();
    std::optional<std::uint32_t> wakeIn = music_.MillisecondsUntilUpkeepIsDue();
    if (sounding && (!wakeIn || *wakeIn > kSoundCheckMilliseconds)) wakeIn = kSoundCheckMilliseconds;
    pump_.sleep(wakeIn);
}

void Soratopi::RenderFrame()
{
    // The first frame comes first: a pass has shown it by the next one, and
    // only then does the sound device open. Nothing sounds before the player
    // acts, and every action comes in a pass, after this.
    if (frameDrawn_ && !output_) output_ = audio::OpenOutput(mixer_);
    media_.RenderFrame();
    frameDrawn_ = true;
}

void Soratopi::WireMusicMenu()
{
    w_.MnuBGMON.onClick = [this] { music_.OnMnuBGMONClick(); };
    w_.MnuBGMOFF.onClick = [this] { music_.OnMnuBGMOFFClick(); };
    w_.MnuSentaku.onClick = [this] { music_.OnMnuSentakuClick(); };
}

void Soratopi::WireDrops()
{
    // A drop does what choosing the file in the matching dialog does. While
    // a dialog or a message is up, or a picture is being opened, it is
    // refused, as every input then waits; a desktop's own file chooser may
    // not block the window as Qt's dialogs do.
    w_.form.onOLEDragDrop = [this](const std::vector<std::string>& files) {
        if (!shellState_.Running || QGuiApplication::modalWindow()) return;
        switch (KindOfDrop(files)) {
        case DroppedFile::Picture: pictures_.OpenChosenPicture(files.front()); break;
        case DroppedFile::Song: music_.ChooseSong(files.front()); break;
        case DroppedFile::Nothing: break;
        }
    };
}

void Soratopi::openAtStart(const std::string& picture)
{
    shell_.afterStartUp = [this, picture] {
        // Labels set at start-up show behind a message, as they would in play.
        screen_.flushDeferredRepaints();
        view_.present();
        if (!pictures_.OpenPictureFile(picture))
            std::fprintf(stderr, "%s\n%s\n", picture.c_str(), game::Translated(game::texts::kPictureUnreadable).c_str());
    };
}

void Soratopi::PumpEvents()
{
    pump_();
    if (frameDrawn_) devices_.startLoading();
    if (quitAfterFirstFrame_ && frameDrawn_) shell_.QuitGame();
}

int Soratopi::Run()
{
    try {
        shell_.Load(programFolder_);
    } catch (const std::exception& error) {
        const std::string message = StartFailureMessage(error);
        std::fprintf(stderr, "%s\n", message.c_str());
        if (sys::DebugOutputWanted()) std::fprintf(stderr, "%s\n", error.what());
        if (w_.form.dialogs()) w_.form.dialogs()->messageBox(message, game::texts::kApplicationTitle);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

void Soratopi::EndProgram()
{
    // Nothing is saved. The music's last 8 ms die away, and the device plays
    // what it holds, before it is closed: a cut would click.
    const bool sounded = mixer_.sounding();
    const auto until = std::chrono::steady_clock::now() + kQuietWait;
    while (mixer_.sounding() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (sounded && output_ && output_->audible()) std::this_thread::sleep_for(kDeviceHoldsAtMost);
    output_.reset();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace app
