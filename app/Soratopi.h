#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ChosenFileCheck.h"
#include "app/EventPump.h"
#include "app/Form1Design.h"
#include "app/Shell.h"
#include "app/ShellSteps.h"
#include "game/Game.h"
#include "infrastructure/audio/Mixer.h"
#include "infrastructure/audio/Output.h"
#include "infrastructure/system/Clock.h"
#include "infrastructure/system/RandomSource.h"
#include "media/DirectXMedia.h"
#include "media/PictureOpening.h"
#include "music/BackgroundMusic.h"
#include "music/MciCommandPort.h"
#include "platform/forms/qt/FormView.h"
#include "platform/forms/qt/Screen.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SynthDeviceFactory.h"

namespace app {

// The whole game put together: the window, the picture and sound sides, the
// music and the rules, wired to the window's events.
class Soratopi final : public ShellSteps, public game::MusicPort {
public:
    // The music plays with the first of `soundFonts` that loads.
    explicit Soratopi(const std::string& programFolder,
                      std::vector<std::string> soundFonts = synth::SoundFontCandidates());
    ~Soratopi() override;
    Soratopi(const Soratopi&) = delete;
    Soratopi& operator=(const Soratopi&) = delete;

    // Runs the game until the player quits; returns only when start-up fails,
    // after telling the player why.
    int Run();

    // Once start-up is done, opens `picture` as the menu 別の絵で最初から would
    // have; a picture that cannot be read gives the game's message and the
    // default picture stays.
    void openAtStart(const std::string& picture);
    // Quits the game the normal way once the first frame has been drawn and
    // shown: a check that an installed copy starts.
    void quitAfterFirstFrame() { quitAfterFirstFrame_ = true; }

    // Ends the program; tests replace it to keep running.
    std::function<void()>& endProgram() { return shell_.endProgram; }
    game::Form1& window() { return w_; }
    game::GameState& state() { return s_; }
    game::ShellState& shellState() { return shellState_; }
    forms::FormView& view() { return view_; }
    forms::Screen& screen() { return screen_; }
    audio::Mixer& mixer() { return mixer_; }
    // The first frame has been shown and the sound device opened after it.
    bool startedUp() const { return output_ != nullptr; }
    const music::MusicState& musicState() const { return music_.state(); }

private:
    void MusicStart() override { music_.Start(); }
    void InitDirectX() override { media_.InitDirectX(); }
    void RenderFrame() override;
    void MusicUpkeep() override { music_.Upkeep(); }
    void SleepUntilNeeded() override;
    void GraphicsRelease() override { media_.GraphicsRelease(); }
    void MusicShutdown() override { music_.Shutdown(); }
    void ResultPause() override { music_.ResultPause(); }

    void WireMusicMenu();
    void WireDrops();
    void PumpEvents();
    void EndProgram();

    std::string programFolder_;
    bool quitAfterFirstFrame_ = false;
    bool frameDrawn_ = false;
    DesignedForm1 w_;
    game::GameState s_;
    game::ShellState shellState_;
    forms::Screen screen_{w_.form};
    forms::FormView view_{w_.form, screen_};
    EventPump pump_{screen_, view_};
    audio::Mixer mixer_;
    mci::SynthDeviceFactory devices_;
    mci::CommandInterpreter interpreter_{devices_};
    music::MciCommandPort port_{interpreter_};
    sys::SystemClock clock_;
    music::BackgroundMusic music_;
    ChosenFileCheck chosenSongCheck_;
    ChosenFileCheck chosenPictureCheck_;
    media::DirectXMedia media_{w_, s_, shellState_, screen_, mixer_};
    media::PictureOpening pictures_{w_, s_, shellState_, media_};
    sys::WallSeedClock seedClock_;
    sys::ClockSeededRandom random_{seedClock_};
    game::Game game_{w_, s_, shellState_, random_, media_, *this, pictures_};
    Shell shell_{w_, s_, shellState_, *this};
    // Opened last and closed first: the sound device stops pulling the mixer
    // before anything it plays goes away.
    std::unique_ptr<audio::Output> output_;
};

}  // namespace app
