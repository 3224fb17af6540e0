/*
 * Checks the order of start-up, main loop and shutdown without graphics, sound or a real process
 * exit. The shell calls its steps through RecordingSteps, and the fixture's hooks write to the
 * same list, so one sequence shows how they interleave. Quitting throws ProgramEnded, which
 * carries control out of the shell and back to the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Form1Design.h"
#include "app/Shell.h"
#include "app/ShellWiring.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// Thrown where the real program would end, so that no shell code after that point runs and the
// test can go on to inspect the state.
struct ProgramEnded {};

// Notes each call by name and does nothing else, except in InitDirectX, which also has to leave
// behind the state that the shell goes on to use.
class RecordingSteps final : public app::ShellSteps {
public:
    explicit RecordingSteps(game::ShellState& shell, game::GameState& s) : shell_(shell), s_(s) {}
    void MusicStart() override { calls.push_back("music start"); }
    void InitDirectX() override
    {
        calls.push_back("InitDirectX");
        s_.PicWidth = 400;
        s_.PicHeight = 300;
        // Load enters its main loop only when this flag is set; quitting clears it again.
        shell_.Running = true;
    }
    void RenderFrame() override { calls.push_back("RenderFrame"); }
    void MusicUpkeep() override { calls.push_back("music upkeep"); }
    void SleepUntilNeeded() override { calls.push_back("sleep"); }
    void GraphicsRelease() override { calls.push_back("graphics release"); }
    void MusicShutdown() override { calls.push_back("music shutdown"); }

    std::vector<std::string> calls;

private:
    game::ShellState& shell_;
    game::GameState& s_;
};

// The members are built in the order they are declared: steps refers to shellState and s, and
// shell refers to all of those before it, so moving them would hand out references to objects not
// yet constructed.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture()
    {
        app::ApplyDesign(w);
        w.form.dialogs() = &dialogs;
        shell.showWindow = [this] { steps.calls.push_back("show"); };
        shell.endProgram = [this] {
            steps.calls.push_back("end");
            throw ProgramEnded{};
        };
        app::WireShell(w, shell);
    }

    // Runs the Load event; `during` runs inside the first event processing of the main loop.
    void load(std::function<void()> during)
    {
        // Load returns to the test only through ProgramEnded, so `during` has to call QuitGame;
        // without it the loop would keep pumping events.
        w.form.setEventPump([this, during] {
            steps.calls.push_back("events");
            // Waits until the board set-up has shown the first piece, so `during` sees a finished
            // window.
            if (s.PieceShown[0] && during) during();
        });
        EXPECT_THROW(shell.Load("/opt/soratopi"), ProgramEnded);
    }

    game::Form1 w;
    game::GameState s;
    game::ShellState shellState;
    RecordingSteps steps{shellState, s};
    app::Shell shell{w, s, shellState, steps};
    testing_support::ScriptedDialogs dialogs;
};

TEST_F(ShellFixture, startsUpInOrderAndEntersTheMainLoopOnlyOnceRunning)
{
    load([this] { shell.QuitGame(); });

    // "events" appears once and is followed directly by the release steps: quitting inside the
    // first pass starts no second one.
    const std::vector<std::string> expected{"show",   "music start",      "InitDirectX",    "RenderFrame",
                                            "music upkeep", "sleep", "events", "graphics release", "music shutdown",
                                            "end"};
    EXPECT_EQ(steps.calls, expected);
    // Load adds the closing slash to the folder it is given, and the help file's path is built on
    // the result.
    EXPECT_EQ(shellState.AppPath, "/opt/soratopi/");
    EXPECT_EQ(shell.helpFileSetting(), "/opt/soratopi/Soratopi.hlp");
    EXPECT_FALSE(shellState.Running);
}

TEST_F(ShellFixture, leavesTheWindowReadyForTheFirstBeginnerAttempt)
{
    load([this] {
        EXPECT_TRUE(w.MnuMoitido.enabled()) << "the board set-up enables it again";
        EXPECT_EQ(w.Label9.caption(), " 1");
        EXPECT_EQ(w.CmdStart.caption(), "ピクチャ読み込み");
        EXPECT_FALSE(w.CmdMoitido.visible());
        EXPECT_FALSE(w.CmdEnd.visible());
        EXPECT_FALSE(w.Label2.visible());
        for (bool shown : s.PieceShown) EXPECT_TRUE(shown);
        EXPECT_EQ(w.Pic2(15).left(), 536);
        EXPECT_EQ(w.Pic2(15).top(), 214);
        shell.QuitGame();
    });
}

// The button, the menu item and the close box all quit the same way, at once and without a question.
TEST_F(ShellFixture, quitsAlikeFromTheButtonTheMenuAndTheCloseBox)
{
    const std::vector<std::function<void()>> callers{[this] { w.CmdEnd.click(); }, [this] { w.MnuEnd.click(); },
                                                     [this] { w.form.onUnload(); }};
    for (const auto& quit : callers) {
        // Each way of quitting leaves Running false and its calls in the list, so both are reset
        // before the next one is tried.
        shellState.Running = true;
        steps.calls.clear();
        EXPECT_THROW(quit(), ProgramEnded);
        EXPECT_EQ(steps.calls, (std::vector<std::string>{"graphics release", "music shutdown", "end"}));
        EXPECT_FALSE(shellState.Running);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST_F(ShellFixture, opensTheHelpAtTopicOneEachTime)
{
    load([this] {
        w.MnuHelp.click();
        w.MnuHelp.click();
        shell.QuitGame();
    });
    // Two clicks must give two requests: a help window asked for earlier does not swallow the
    // second.
    ASSERT_EQ(dialogs.helpRequests.size(), 2u);
    for (const auto& request : dialogs.helpRequests) {
        EXPECT_EQ(request.file, "/opt/soratopi/Soratopi.hlp");
        EXPECT_EQ(request.context, 1);
    }
}

}  // namespace
