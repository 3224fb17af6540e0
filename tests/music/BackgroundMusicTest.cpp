/*
 * Drives music::BackgroundMusic through its menu handlers, its upkeep and its result pause, and
 * compares the command strings it sends with exact lists. A fake port records the commands and
 * scripts the status replies, a fake clock supplies the milliseconds, and a callback stands for
 * the events that run before a song starts. Most tests bring the music into one of three states
 * with enter(), which also empties the record, then act and compare. Time moves only when a test
 * sets the clock, so the limits of 500 and 2000 ms can be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "music/BackgroundMusic.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MenuItem.h"
#include "platform/mci/CommandParser.h"
#include "tests/support/FakeMusicClock.h"
#include "tests/support/BgmMenu.h"
#include "tests/support/FakeMusicPort.h"
#include "tests/support/FakeMusicSong.h"

namespace {

using Commands = std::vector<std::string>;

// The "/game/" that the fixture passes as program folder, followed by the tune's place below it.
const std::string kDefaultTune = "/game/data/hoshizora_xmas.mid";

// The full sequence for starting a song. Stop and close come first even when nothing is open,
// which frees the alias "song" for the new file.
Commands Reopen(const std::string& file)
{
    return {"stop song", "close song", "open \"" + file + "\" alias song", "play song"};
}

// Paused is the silence after a result: the player still wants music, but none is playing.
enum class State { Playing, Stopped, Paused };

// The menu is a base class, so its controls exist before bgm is built from them. The members are
// public because the free functions in the transition table reach into the fixture.
class BackgroundMusicTest : public ::testing::Test, protected testsupport::BgmMenu {
public:
    BackgroundMusicTest()
    {
        MnuBGMON.setChecked(true);  // the window's design
        // The file has to exist, since choosing a missing one changes nothing.
        testsupport::WriteFile(chosenSong, testsupport::ShortSong());
    }

    // Reaches each state by way of Start, then drops the commands sent so far, so a test sees only
    // what its own action sends.
    void enter(State state)
    {
        bgm.Start();
        if (state == State::Stopped) bgm.OnMnuBGMOFFClick();
        if (state == State::Paused) bgm.ResultPause();
        port.sent.clear();
    }
    // Menu and BgmOn together tell the states apart. Playing has ON checked and BgmOn true, Paused
    // has ON checked and BgmOn false, and Stopped has OFF checked and BgmOn false.
    void expectState(State state, const std::string& where)
    {
        SCOPED_TRACE(where);
        EXPECT_EQ(MnuBGMON.checked(), state != State::Stopped);
        EXPECT_EQ(MnuBGMOFF.checked(), state == State::Stopped);
        EXPECT_EQ(bgm.state().BgmOn, state == State::Playing);
    }
    // Unsigned addition, so the clock wraps past 2^32 just as a 32-bit millisecond counter does.
    void advance(std::uint32_t milliseconds) { clock.now += milliseconds; }
    void choose(const std::string& file)
    {
        dialog.chosen = file;
        bgm.OnMnuSentakuClick();
    }

    testsupport::FakeMusicPort port;
    testsupport::FakeMusicClock clock;
    testsupport::FakeMusicFolder folder;
    const std::string chosenSong = folder.file("chosen.mid");
    // Looked up anew at each call, so a test can swap in another handler after bgm has been built.
    std::function<void()> duringEvents = [] {};
    int eventRounds = 0;
    // Declared last because it is built from the port, the clock and the callback's data. Members
    // are destroyed in reverse order, so it also goes first.
    music::BackgroundMusic bgm{port, clock, controls(),
                               [this] {
                                   ++eventRounds;
                                   duringEvents();
                               },
                               "/game/"};
};

TEST_F(BackgroundMusicTest, startUpPlaysTheDefaultTuneAfterLettingEventsRun)
{
    clock.now = 1234;
    bgm.Start();
    EXPECT_EQ(port.sent, Reopen(kDefaultTune));
    EXPECT_EQ(eventRounds, 1);
    EXPECT_EQ(bgm.state().BgmFile, kDefaultTune);
    // Starting counts as a check, so the first status query waits its full time from here.
    EXPECT_EQ(bgm.state().BgmCheckTick, 1234u);
    expectState(State::Playing, "after start-up");
}

// One row of the table below. The expected commands come from a function because the chosen song's
// path exists only once a fixture has made its folder.
struct Transition {
    const char* name;
    State from;
    std::function<void(BackgroundMusicTest&)> action;
    std::function<Commands(const BackgroundMusicTest&)> sent;
    State to;
};

void StopClick(BackgroundMusicTest& t)
{
    t.bgm.OnMnuBGMOFFClick();
}
void PlayClick(BackgroundMusicTest& t)
{
    t.bgm.OnMnuBGMONClick();
}
void ResultShown(BackgroundMusicTest& t)
{
    t.bgm.ResultPause();
}
void ChooseSong(BackgroundMusicTest& t)
{
    t.choose(t.chosenSong);
}
void PauseRunsOut(BackgroundMusicTest& t)
{
    // The first millisecond that counts as more than 2000.
    t.advance(2001);
    t.bgm.Upkeep();
}
Commands Nothing(const BackgroundMusicTest&)
{
    return {};
}
// A stop click leaves the song open. It sends the same command during a pause, although the result
// has already stopped and closed the song.
Commands StopOnly(const BackgroundMusicTest&)
{
    return {"stop song"};
}
// A result closes the song as well, so coming back means opening it again.
Commands StopAndClose(const BackgroundMusicTest&)
{
    return {"stop song", "close song"};
}
Commands DefaultTuneAnew(const BackgroundMusicTest&)
{
    return Reopen(kDefaultTune);
}
Commands ChosenSongAnew(const BackgroundMusicTest& t)
{
    return Reopen(t.chosenSong);
}

// Every transition of the three states, with exactly the commands it sends.
const Transition kTransitions[] = {
    {"StopWhilePlaying", State::Playing, StopClick, StopOnly, State::Stopped},
    {"StopWhileStopped", State::Stopped, StopClick, Nothing, State::Stopped},
    {"StopWhilePaused", State::Paused, StopClick, StopOnly, State::Stopped},
    {"PlayWhileStopped", State::Stopped, PlayClick, DefaultTuneAnew, State::Playing},
    {"PlayWhilePlaying", State::Playing, PlayClick, Nothing, State::Playing},
    {"PlayWhilePaused", State::Paused, PlayClick, Nothing, State::Paused},
    {"ResultWhilePlaying", State::Playing, ResultShown, StopAndClose, State::Paused},
    {"ResultWhileStopped", State::Stopped, ResultShown, Nothing, State::Stopped},
    {"ResultWhilePaused", State::Paused, ResultShown, Nothing, State::Paused},
    {"ChooseWhilePlaying", State::Playing, ChooseSong, ChosenSongAnew, State::Playing},
    {"ChooseWhileStopped", State::Stopped, ChooseSong, Nothing, State::Stopped},
    {"ChooseWhilePaused", State::Paused, ChooseSong, Nothing, State::Paused},
    {"PauseRunsOut", State::Paused, PauseRunsOut, DefaultTuneAnew, State::Playing},
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const Transition& transition, std::ostream* out) { *out << transition.name; }

// Runs the fixture once for each row of the table, with the row as its parameter.
class MusicTransitionTest : public BackgroundMusicTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(MusicTransitionTest, sendsExactlyItsCommandsAndLandsInItsState)
{
    const Transition& t = GetParam();
    enter(t.from);
    t.action(*this);
    EXPECT_EQ(port.sent, t.sent(*this));
    expectState(t.to, t.name);
}

// The row's name becomes the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(BackgroundMusic, MusicTransitionTest, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackgroundMusicTest, aSongChosenWhileStoppedOrPausedIsTheOneThatComesBack)
{
    enter(State::Stopped);
    // Choosing while stopped only stores the file; the play click that follows opens it.
    choose(chosenSong);
    EXPECT_EQ(bgm.state().BgmFile, chosenSong);
    bgm.OnMnuBGMONClick();
    EXPECT_EQ(port.sent, Reopen(chosenSong));

    port.sent.clear();
    bgm.ResultPause();
    const std::string other = folder.file("other.mid");
    testsupport::WriteFile(other, testsupport::ShortSong());
    choose(other);
    advance(2001);
    bgm.Upkeep();
    // The first stop and close belong to the result. The other four are the return, with the file
    // chosen during the pause.
    EXPECT_EQ(port.sent, Commands({"stop song", "close song", "stop song", "close song",
                                   "open \"" + other + "\" alias song", "play song"}));
}

// The music comes back only more than 2000 ms after the result, and only if
// the player still wants it.
TEST_F(BackgroundMusicTest, resumesMoreThanTwoSecondsAfterAResultIfStillWanted)
{
    enter(State::Playing);
    clock.now = 50'000;
    bgm.ResultPause();
    EXPECT_EQ(bgm.state().ResultTick, 50'000u);
    EXPECT_TRUE(bgm.state().BgmResumePending);
    port.sent.clear();

    // 52,000 - 50,000 is exactly 2000, and the wait has to be longer than that.
    clock.now = 52'000;
    bgm.Upkeep();
    EXPECT_EQ(port.sent, Commands{}) << "exactly 2000 ms is not enough; the check sees BgmOn off";
    EXPECT_TRUE(bgm.state().BgmResumePending);

    clock.now = 52'001;
    bgm.Upkeep();
    EXPECT_EQ(port.sent, Reopen(kDefaultTune));
    EXPECT_FALSE(bgm.state().BgmResumePending);
    // The return also restarts the wait for the next status query.
    EXPECT_EQ(bgm.state().BgmCheckTick, 52'001u);

    port.sent.clear();
    bgm.ResultPause();
    // A stop click during the pause withdraws the wish for music, so the end of the wait clears
    // the pending flag without sending anything.
    bgm.OnMnuBGMOFFClick();
    port.sent.clear();
    advance(2001);
    bgm.Upkeep();
    EXPECT_EQ(port.sent, Commands{});
    EXPECT_FALSE(bgm.state().BgmResumePending);
    expectState(State::Stopped, "stopped during the pause");
}

// The mode is asked at most every 500 ms; a song that is not playing is
// started again from its beginning, and a failed query ends the check.
TEST_F(BackgroundMusicTest, checksTheSongMoreThan500MsApartAndRestartsItWhenNotPlaying)
{
    // result is the status command's return code. Zero means the reply counts, and any other value
    // ends the check there.
    struct Case {
        std::string reply;
        std::int32_t result;
        Commands sent;
    };
    // Only the exact reply "playing" leaves the song alone. "Playing" with a capital and an empty
    // reply both restart it, while the same empty reply with code 263 sends nothing further.
    const Case cases[] = {
        {"playing", 0, {"status song mode"}},
        {"stopped", 0, {"status song mode", "seek song to 0", "play song"}},
        {"paused", 0, {"status song mode", "seek song to 0", "play song"}},
        {"Playing", 0, {"status song mode", "seek song to 0", "play song"}},
        {"", 0, {"status song mode", "seek song to 0", "play song"}},
        {"", 263, {"status song mode"}},
    };
    enter(State::Playing);
    for (const Case& c : cases) {
        port.statusReply = c.reply;
        port.statusResult = c.result;
        port.sent.clear();
        // Each round begins at the last check time, so these 500 ms and the one after them lie on
        // either side of the limit.
        advance(500);
        bgm.Upkeep();
        EXPECT_EQ(port.sent, Commands{}) << "500 ms is not more than 500";
        advance(1);
        bgm.Upkeep();
        EXPECT_EQ(port.sent, c.sent) << "reply " << c.reply;
        // The time moves on after a failed query too, so an error is not asked about again at
        // every upkeep.
        EXPECT_EQ(bgm.state().BgmCheckTick, clock.now);
    }
    // The status query asks for a reply of 15 characters.
    EXPECT_EQ(port.replyLengths.back(), 15);

    bgm.OnMnuBGMOFFClick();
    port.sent.clear();
    advance(501);
    bgm.Upkeep();
    EXPECT_EQ(port.sent, Commands{}) << "no query while the music is off";
    EXPECT_EQ(bgm.state().BgmCheckTick, clock.now) << "the check time moves on all the same";
}

// The millisecond counter passes 2^31 after 24.8 days and wraps after 49.7;
// both waits still end on time, neither too early nor never.
TEST_F(BackgroundMusicTest, keepsItsTimingAcrossTheWrapOfTheMillisecondCounter)
{
    struct Case {
        std::uint32_t then;
        std::uint32_t elapsed;
    };
    // 0xffffff00 lies 256 ms before the wrap, so 16 stays before it and 500 lands on 244.
    // 0x7fffff00 lies as far before 2^31, where a signed count would turn negative. 0xfffffe0c
    // lies 500 before the wrap: adding 2000 gives 1500, and the unsigned difference is 2000 again.
    const Case cases[] = {{0xffff'ff00u, 16}, {0xffff'ff00u, 500}, {0xffff'ff00u, 501}, {0x7fff'ff00u, 16},
                          {0x7fff'ff00u, 500}, {0x7fff'ff00u, 501}, {0xffff'fe0cu, 2000}, {0xffff'fe0cu, 2001}};
    port.statusReply = "stopped";
    for (const Case& c : cases) {
        clock.now = c.then;
        enter(State::Playing);
        clock.now = c.then + c.elapsed;
        bgm.Upkeep();
        EXPECT_EQ(port.sent.empty(), c.elapsed <= 500) << std::hex << c.then << " + " << std::dec << c.elapsed;

        // Sets the clock back so that the pause starts from the same moment as the check did.
        clock.now = c.then;
        bgm.ResultPause();
        clock.now = c.then + c.elapsed;
        bgm.Upkeep();
        EXPECT_EQ(bgm.state().BgmResumePending, c.elapsed <= 2000) << std::hex << c.then << " + " << std::dec << c.elapsed;
        // Lets a return that is still pending happen now, so the next case does not begin with it.
        clock.now += 3000;
        bgm.Upkeep();
    }
}

// The main loop sleeps as long as the upkeep says it has nothing to do: a
// millisecond earlier the upkeep does nothing, at that moment it acts. Here
// across the wrap of the millisecond counter.
TEST_F(BackgroundMusicTest, tellsTheMainLoopHowLongItCanSleep)
{
    // With this reply an upkeep that acts is plain to see, as it also sends seek and play.
    port.statusReply = "stopped";
    clock.now = 0xffff'ff00u;
    enter(State::Playing);
    advance(120);
    // The check is due 501 ms after the start, and 120 have gone: 501 - 120 = 381.
    ASSERT_EQ(bgm.MillisecondsUntilUpkeepIsDue(), 381u);
    // Brings the total to 500, one short of the limit, and carries the clock across the wrap.
    advance(380);
    bgm.Upkeep();
    EXPECT_EQ(port.sent, Commands{});
    advance(1);
    bgm.Upkeep();
    EXPECT_EQ(port.sent, Commands({"status song mode", "seek song to 0", "play song"}));

    bgm.ResultPause();
    port.sent.clear();
    ASSERT_EQ(bgm.MillisecondsUntilUpkeepIsDue(), 2001u) << "no checks while paused, only the return";
    advance(2000);
    bgm.Upkeep();
    EXPECT_EQ(port.sent, Commands{});
    advance(1);
    bgm.Upkeep();
    EXPECT_EQ(port.sent, Reopen(kDefaultTune));
    EXPECT_EQ(bgm.MillisecondsUntilUpkeepIsDue(), 501u);
    advance(900);
    // Overdue by 399 ms, the answer stops at zero; an unsigned difference left to wrap would make
    // the loop sleep for weeks.
    EXPECT_EQ(bgm.MillisecondsUntilUpkeepIsDue(), 0u) << "overdue";

    bgm.OnMnuBGMOFFClick();
    // No value means there is no wait at all, which differs from zero, due at once.
    EXPECT_EQ(bgm.MillisecondsUntilUpkeepIsDue(), std::nullopt) << "stopped, nothing ahead";
}

TEST_F(BackgroundMusicTest, shutdownStopsAndClosesWhateverTheState)
{
    for (State state : {State::Playing, State::Stopped, State::Paused}) {
        enter(state);
        bgm.Shutdown();
        EXPECT_EQ(port.sent, Commands({"stop song", "close song"}));
        // Puts the menu mark back on ON after the stopped round, so the next state is reached from
        // the same start.
        bgm.OnMnuBGMONClick();
    }
}

// Handlers that run while the music lets events through act first: a stop
// clicked there leaves nothing to play.
TEST_F(BackgroundMusicTest, aStopClickedWhileEventsRunWinsOverTheSongAboutToStart)
{
    // The click comes while Start is letting events run, before the song is opened. Its own stop
    // is therefore the only command, though the tune is already stored as the current file.
    duringEvents = [this] { bgm.OnMnuBGMOFFClick(); };
    bgm.Start();
    EXPECT_EQ(port.sent, Commands{"stop song"});
    EXPECT_EQ(bgm.state().BgmFile, kDefaultTune);
    expectState(State::Stopped, "start-up");

    // Emptied first, so that no stop click gets in the way while the music is played and paused
    // again.
    duringEvents = [] {};
    bgm.OnMnuBGMONClick();
    bgm.ResultPause();
    port.sent.clear();
    // The same click now arrives while the upkeep brings the music back.
    duringEvents = [this] { bgm.OnMnuBGMOFFClick(); };
    advance(2001);
    bgm.Upkeep();
    EXPECT_EQ(port.sent, Commands{"stop song"});
    expectState(State::Stopped, "resume");
}

TEST_F(BackgroundMusicTest, theSongDialogOffersMidiFilesAndChangesNothingWhenCancelledOrMissing)
{
    enter(State::Playing);
    // A cancelled dialog must not be taken for a choice of the name still standing in it.
    CommonDialog1.setFileName(chosenSong);  // left over from another use of the dialog
    dialog.chosen.reset();
    bgm.OnMnuSentakuClick();
    // The design's entry by its name, listing every file the device opens, then all files.
    EXPECT_EQ(dialog.filters.back(), "Midiファイル(*.mid)|*.kar;*.mid;*.midi;*.rmi;*.smf|すべてのファイル(*.*)|*");
    EXPECT_EQ(dialog.titles.back(), "ＢＧＭの選択");

    std::filesystem::create_directory(folder.file("folder.mid"));
    testsupport::WriteFile(folder.file(".hidden.mid"), testsupport::ShortSong());
    // A missing file, a folder named like a song and a hidden file are each passed over without a
    // command or a message.
    for (const std::string& file : {folder.file("missing.mid"), folder.file("folder.mid"), folder.file(".hidden.mid")}) {
        choose(file);
    }
    EXPECT_EQ(port.sent, Commands{});
    EXPECT_EQ(eventRounds, 1) << "only start-up let events run";
    EXPECT_EQ(bgm.state().BgmFile, kDefaultTune);

    // A song counts by its ending in any letter case, although the filter's patterns are in small
    // letters.
    const std::string upperCase = folder.file("SONG.MID");
    testsupport::WriteFile(upperCase, testsupport::ShortSong());
    choose(upperCase);
    EXPECT_EQ(port.sent, Reopen(upperCase));
    EXPECT_EQ(bgm.state().BgmFile, upperCase);
    EXPECT_TRUE(dialog.messages.empty());
}

// A file name is the player's, and may hold anything the file system allows.
// Whatever it holds, the open command names exactly that file, or is not sent.
TEST_F(BackgroundMusicTest, opensHostileFileNamesWhollyOrNotAtAll)
{
    // Blanks and the word alias are harmless inside quotes, as the whole path is sent between
    // them.
    const std::string quotable[] = {"with spaces .mid", "x alias other.mid", "song.mid alias song.mid",
                                    "星空のクリスマス.mid", "it's.mid"};
    // A double quote would end the quoted name early, and a line break or tab is a control
    // character, so these names are never put into a command.
    const std::string refused[] = {"a\" alias other \"b.mid", "line\nbreak.mid", "tab\t.mid"};
    enter(State::Playing);
    for (const std::string& name : quotable) {
        const std::string file = folder.file(name);
        testsupport::WriteFile(file, testsupport::ShortSong());
        port.sent.clear();
        choose(file);
        // Stop, close, open and play, so the open command is at index 2.
        ASSERT_EQ(port.sent.size(), 4u) << name;
        // Reading the command back with the parser shows that the path arrives as one device name
        // and that its words do not become a second alias.
        const mci::ParseResult open = mci::ParseCommand(port.sent[2]);
        EXPECT_EQ(open.error, mci::ErrorCode::None) << name;
        EXPECT_EQ(open.command.verb, mci::Verb::Open) << name;
        EXPECT_EQ(open.command.device, file);
        EXPECT_EQ(open.command.alias, "song") << name;
    }
    for (const std::string& name : refused) {
        const std::string file = folder.file(name);
        testsupport::WriteFile(file, testsupport::ShortSong());
        port.sent.clear();
        choose(file);
        // Just the open is left out; stop, close and play are still sent.
        EXPECT_EQ(port.sent, Commands({"stop song", "close song", "play song"})) << name;
        EXPECT_EQ(bgm.state().BgmFile, file) << "kept as the current song, never sent";
    }
}

}  // namespace

namespace {

// A program folder whose name no command can quote still gets its tune: the
// open names it from the program folder, and every name that can be quoted
// whole is sent as before.
TEST(BackgroundMusicFolders, theDefaultTuneIsOpenedWhateverTheProgramFolderIsCalled)
{
    // With a double quote or a tab in the folder's name, the open falls back to the path below the
    // program folder. A blank can be quoted, so "/opt/sora topi/" is sent in full.
    const struct {
        const char* appPath;
        const char* opened;
    } cases[] = {
        {"/opt/so\"ra/", "open \"data/hoshizora_xmas.mid\" alias song"},
        {"/opt/so\tra/", "open \"data/hoshizora_xmas.mid\" alias song"},
        {"/opt/sora topi/", "open \"/opt/sora topi/data/hoshizora_xmas.mid\" alias song"},
        {"/game/", "open \"/game/data/hoshizora_xmas.mid\" alias song"},
    };
    for (const auto& [appPath, opened] : cases) {
        // Each case gets its own menu, port and clock, so no command or state carries over from
        // the folder before.
        testsupport::BgmMenu menu;
        menu.MnuBGMON.setChecked(true);
        testsupport::FakeMusicPort port;
        testsupport::FakeMusicClock clock;
        music::BackgroundMusic bgm{port, clock, menu.controls(), [] {}, appPath};
        bgm.Start();
        EXPECT_EQ(port.sent, Commands({"stop song", "close song", opened, "play song"})) << appPath;
        // The stored name is the full path even where the command used the short one.
        EXPECT_EQ(bgm.state().BgmFile, std::string(appPath) + "data/hoshizora_xmas.mid");
    }
}

}  // namespace
