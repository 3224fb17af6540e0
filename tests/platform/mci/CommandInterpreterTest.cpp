/*
 * Sends command texts to the interpreter and checks the code returned, the reply, and what reaches
 * the device behind it. A fake factory stands in for the music devices: it records the paths
 * opened and the calls made, and can be told to fail. Aliases live in the interpreter from a
 * successful open until close, so the order of the commands within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mci/CommandInterpreter.h"
#include "tests/support/FakeMusicDevice.h"

namespace {

using mci::Code;
using mci::ErrorCode;

struct Step {
    std::string command;
    ErrorCode error;
    std::string reply;
};

class CommandInterpreterTest : public ::testing::Test {
protected:
    void run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            // Filled beforehand, so a command that leaves the reply untouched fails where an empty
            // one is expected.
            std::string reply = "left over";
            EXPECT_EQ(interpreter.sendString(step.command, &reply, 15, 0), Code(step.error)) << step.command;
            EXPECT_EQ(reply, step.reply) << step.command;
        }
    }

    testsupport::FakeMusicDeviceFactory factory;
    mci::CommandInterpreter interpreter{factory};
};

TEST_F(CommandInterpreterTest, drivesTheDeviceOpenedUnderAnAliasAndAnswersItsMode)
{
    // One run through an alias's life. SONG and Song find the device opened as song, seek leaves
    // it stopped, and a second open under the same alias is refused until close frees it.
    run({
        {"stop song", ErrorCode::UnknownAlias, ""},
        {"close song", ErrorCode::UnknownAlias, ""},
        {R"(open "/music/a.mid" alias song)", ErrorCode::None, ""},
        {"status song mode", ErrorCode::None, "stopped"},
        {"play song", ErrorCode::None, ""},
        {"status SONG mode", ErrorCode::None, "playing"},
        {"seek song to 0", ErrorCode::None, ""},
        {"status song mode", ErrorCode::None, "stopped"},
        {"play Song", ErrorCode::None, ""},
        {"stop song", ErrorCode::None, ""},
        {R"(open "/music/b.mid" alias song)", ErrorCode::AliasInUse, ""},
        {"close song", ErrorCode::None, ""},
        {"status song mode", ErrorCode::UnknownAlias, ""},
        {"play song", ErrorCode::UnknownAlias, ""},
    });
    // The refused open of b.mid never got as far as the factory, and commands for an unknown alias
    // left no trace in the log.
    EXPECT_EQ(factory.opened, std::vector<std::string>{"/music/a.mid"});
    EXPECT_EQ(factory.log, (std::vector<std::string>{"play /music/a.mid", "seek /music/a.mid", "play /music/a.mid",
                                                     "stop /music/a.mid", "close /music/a.mid"}));
}

TEST_F(CommandInterpreterTest, choosesTheSequencerByExtensionAndRefusesOtherFiles)
{
    for (const char* path : {"/m/a.mid", "/m/B.MID", "/m/c.midi", "/m/d.rmi"}) {
        EXPECT_EQ(interpreter.sendString("open \"" + std::string(path) + "\" alias x", nullptr, 0, 0), 0) << path;
        EXPECT_EQ(interpreter.sendString("close x", nullptr, 0, 0), 0);
    }
    // A name that is nothing but ".mid" counts as having no extension.
    run({
        {R"(open "/m/song.wav" alias song)", ErrorCode::UnknownDeviceType, ""},
        {R"(open "/m/song" alias song)", ErrorCode::UnknownDeviceType, ""},
        {R"(open "/m/.mid" alias song)", ErrorCode::UnknownDeviceType, ""},
    });
    // Just the four accepted files: the type is decided before the factory is asked for a device.
    EXPECT_EQ(factory.opened.size(), 4u);
}

TEST_F(CommandInterpreterTest, passesOnWhyADeviceDidNotOpenAndKeepsNoAlias)
{
    // The factory's own error must come back unchanged, and the alias must stay unknown
    // afterwards.
    factory.failure = ErrorCode::FileNotFound;
    run({
        {R"(open "/m/missing.mid" alias song)", ErrorCode::FileNotFound, ""},
        {"play song", ErrorCode::UnknownAlias, ""},
        {"status song mode", ErrorCode::UnknownAlias, ""},
    });
}

TEST_F(CommandInterpreterTest, cutsTheReplyToTheGivenLengthAndClearsItOnError)
{
    interpreter.sendString(R"(open "/m/a.mid" alias song)", nullptr, 0, 0);
    interpreter.sendString("play song", nullptr, 0, 0);
    std::string reply;
    // The length counts characters of text with no room taken for a terminator: "playing" cut to 4
    // is "play". A null reply or a length of 0 is no error.
    EXPECT_EQ(interpreter.sendString("status song mode", &reply, 4, 0), 0);
    EXPECT_EQ(reply, "play");
    EXPECT_EQ(interpreter.sendString("status song mode", nullptr, 15, 0), 0);
    EXPECT_EQ(interpreter.sendString("status song mode", &reply, 0, 0), 0);
    EXPECT_EQ(reply, "");
    // An old text must not survive a failed command, or the caller could take it for an answer.
    reply = "stale";
    EXPECT_EQ(interpreter.sendString("status song", &reply, 15, 0), Code(ErrorCode::MissingKeyword));
    EXPECT_EQ(reply, "");
}

}  // namespace
