#include "app/Soratopi.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/GameWiring.h"
#include "app/ShellWiring.h"
#include "game/Texts.h"
#include "platform/forms/DialogBackend.h"
#include "platform/system/ProgramFolder.h"

namespace app {

Soratopi::Soratopi(const std::string& programFolder)
    : programFolder_(programFolder),
      music_(port_, clock_, {w_.MnuBGMON, w_.MnuBGMOFF, w_.CommonDialog1}, [this] { w_.form.doEvents(); },
             sys::WithTrailingSeparator(programFolder)),
      output_(audio::OpenOutput(mixer_))
{
    w_.form.setEventPump([this] { pump_(); });
    shell_.showWindow = [this] {
        view_.centreOnScreen();
        view_.show();
    };
    shell_.endProgram = [this] { EndProgram(); };
    WireShell(w_, shell_);
    WireGame(game_);
    WireMusicMenu();
}

Soratopi::~Soratopi() { output_.reset(); }

void Soratopi::WireMusicMenu()
{
    w_.MnuBGMON.onClick = [this] { music_.OnMnuBGMONClick(); };
    w_.MnuBGMOFF.onClick = [this] { music_.OnMnuBGMOFFClick(); };
    w_.MnuSentaku.onClick = [this] { music_.OnMnuSentakuClick(); };
}

int Soratopi::Run()
{
    try {
        shell_.Load(programFolder_);
    } catch (const std::exception& error) {
        const std::string message = std::string(game::texts::kStartFailure) + error.what();
        std::fprintf(stderr, "%s\n", message.c_str());
        if (w_.form.dialogs()) w_.form.dialogs()->messageBox(message, game::texts::kApplicationTitle);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

void Soratopi::EndProgram()
{
    // Nothing is saved; the sound device is closed so the system hears no click.
    output_.reset();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace app
