/*
 * Checks the text side of the music commands: ParseCommand, which splits a command into verb,
 * device and alias or names the error, and QuoteForOpen, which wraps a path for use in an open
 * command. The first test walks a table of texts. The second joins the two functions, sending each
 * quoted path back through the parser to see that it returns unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/mci/CommandParser.h"
#include "platform/mci/QuoteForOpen.h"

namespace {

using mci::ErrorCode;
using mci::Verb;

// One row of the table. For a text that must fail, the verb, device and alias are mere fillers and
// are not compared.
struct Case {
    std::string text;
    ErrorCode error;
    Verb verb;
    std::string device;
    std::string alias;
};

// Every form the game sends, then the ways a text can go wrong.
const Case kCases[] = {
    {R"(open "C:/game/data/tune.mid" alias song)", ErrorCode::None, Verb::Open, "C:/game/data/tune.mid", "song"},
    {R"(open "/home/a b/曲 alias x.mid" alias song)", ErrorCode::None, Verb::Open, "/home/a b/曲 alias x.mid", "song"},
    {"open /plain/path.mid alias song", ErrorCode::None, Verb::Open, "/plain/path.mid", "song"},
    {"OPEN \"x.mid\"   ALIAS Song", ErrorCode::None, Verb::Open, "x.mid", "Song"},
    {"play song", ErrorCode::None, Verb::Play, "song", ""},
    {"stop song", ErrorCode::None, Verb::Stop, "song", ""},
    {"close song", ErrorCode::None, Verb::Close, "song", ""},
    {"seek song to 0", ErrorCode::None, Verb::Seek, "song", ""},
    {"status song mode", ErrorCode::None, Verb::Status, "song", ""},
    {"  play\tsong  ", ErrorCode::None, Verb::Play, "song", ""},

    {"", ErrorCode::EmptyCommand, {}, "", ""},
    {"   ", ErrorCode::EmptyCommand, {}, "", ""},
    {"pause song", ErrorCode::UnknownVerb, {}, "", ""},
    {"\"play\" song", ErrorCode::UnknownVerb, {}, "", ""},
    {"play", ErrorCode::MissingDeviceName, {}, "", ""},
    {"open \"\" alias song", ErrorCode::MissingDeviceName, {}, "", ""},
    {"open \"x.mid alias song", ErrorCode::BadQuote, {}, "", ""},
    {"open \"x\".mid alias song", ErrorCode::BadQuote, {}, "", ""},
    {"open x\".mid alias song", ErrorCode::BadQuote, {}, "", ""},
    {"open \"a\nb.mid\" alias song", ErrorCode::IllegalCharacter, {}, "", ""},
    {"play song\r", ErrorCode::IllegalCharacter, {}, "", ""},
    {"play song wait", ErrorCode::UnknownKeyword, {}, "", ""},
    {"play song notify", ErrorCode::UnknownKeyword, {}, "", ""},
    {"status song mode mode", ErrorCode::DuplicateKeyword, {}, "", ""},
    {"open \"x.mid\" alias a alias b", ErrorCode::DuplicateKeyword, {}, "", ""},
    {"open \"x.mid\" \"alias\" song", ErrorCode::UnknownKeyword, {}, "", ""},
    {"open \"x.mid\" alias", ErrorCode::MissingValue, {}, "", ""},
    {"open \"x.mid\" alias \"song\"", ErrorCode::BadValue, {}, "", ""},
    {"open \"x.mid\"", ErrorCode::MissingKeyword, {}, "", ""},
    {"seek song", ErrorCode::MissingKeyword, {}, "", ""},
    {"seek song to", ErrorCode::MissingValue, {}, "", ""},
    {"seek song to 100", ErrorCode::BadValue, {}, "", ""},
    {"seek song to end", ErrorCode::BadValue, {}, "", ""},
    {"status song", ErrorCode::MissingKeyword, {}, "", ""},
    {"status song position", ErrorCode::UnknownKeyword, {}, "", ""},
};

TEST(ParseCommand, readsTheGamesFormsAndRejectsEverythingElse)
{
    // The rows fix some finer rules. Verbs and keywords are read in either case, while an alias
    // keeps its own, as in Song. Quotes turn a word into plain text, so "play" in quotes is no
    // verb and "alias" in quotes no keyword. A tab separates words like a space, but a line break
    // or carriage return is illegal. Seek takes 0 and refuses both 100 and end.
    for (const Case& c : kCases) {
        const mci::ParseResult result = mci::ParseCommand(c.text);
        EXPECT_EQ(result.error, c.error) << c.text;
        // After an error the command's parts carry no promise, so the error code is the whole
        // result.
        if (c.error != ErrorCode::None) continue;
        EXPECT_EQ(result.command.verb, c.verb) << c.text;
        EXPECT_EQ(result.command.device, c.device) << c.text;
        EXPECT_EQ(result.command.alias, c.alias) << c.text;
    }
}

// A path that can be quoted comes back from the parser exactly, whatever it
// holds; one that could break out of its quotes is never quoted at all.
TEST(QuoteForOpen, keepsEveryQuotablePathWholeAndRefusesTheRest)
{
    // Several of these would fall apart without quotes. The path ending in " alias song" must not
    // be read as a second alias, and double, leading and trailing spaces must survive.
    const std::string quotable[] = {
        "/home/player/music/song.mid",
        "/home/player/my songs/a  b .mid",
        "/home/player/曲/星空のクリスマス.mid",
        "/home/player/x alias other.mid",
        "/home/player/alias",
        "/home/player/song.mid alias song",
        " leading and trailing ",
        "/tmp/it's.mid",
    };
    for (const std::string& path : quotable) {
        const auto quoted = mci::QuoteForOpen(path);
        // Stops the test here on a refusal, because the next line reads the value.
        ASSERT_TRUE(quoted) << path;
        const mci::ParseResult parsed = mci::ParseCommand("open " + *quoted + " alias song");
        EXPECT_EQ(parsed.error, ErrorCode::None) << path;
        EXPECT_EQ(parsed.command.device, path);
        EXPECT_EQ(parsed.command.alias, "song") << path;
    }

    // A quote inside the path would end the quoted part early: a" alias other "b.mid would open a
    // under the alias other. Control characters are refused as the parser calls them illegal, and
    // an empty path because it names no device. The text with the zero byte needs its length of 13
    // spelled out, or it would end at "/tmp/nul" and be quotable.
    const std::string refused[] = {
        "",
        "/tmp/a\" alias other \"b.mid",
        "/tmp/\".mid",
        "/tmp/line\nbreak.mid",
        "/tmp/tab\t.mid",
        "/tmp/return\r.mid",
        std::string("/tmp/nul\0.mid", 13),
        "/tmp/del\x7f.mid",
    };
    for (const std::string& path : refused) EXPECT_FALSE(mci::QuoteForOpen(path)) << path;
}

}  // namespace
