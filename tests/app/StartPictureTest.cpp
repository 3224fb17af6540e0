#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "app/CommandLine.h"
#include "game/Texts.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedDialogs.h"

// A picture named on the command line starts the game exactly as if the
// player had opened it with 別の絵で最初から before the first move; one that
// cannot be read gives the game's message and the default picture stays.
namespace {

using testing_support::GameSession;

// What the player can tell about the puzzle before moving a piece.
struct Board {
    std::int32_t picWidth = 0;
    std::int32_t picHeight = 0;
    std::int16_t cellWidth = 0;
    std::int16_t cellHeight = 0;
    float boardWidth = 0;
    float boardHeight = 0;
    std::vector<std::pair<float, float>> pieces;
    std::array<bool, 16> shown{};
    std::string attempt;
    std::vector<std::string> messages;
    bool operator==(const Board&) const = default;
};

// Runs the game and notes the board on the first pass of the main loop,
// after opening `menuPicture` with 別の絵で最初から when one is given.
Board FirstBoard(const std::vector<std::string>& arguments, std::optional<std::string> menuPicture)
{
    GameSession session;
    testing_support::ScriptedDialogs dialogs;
    session.w().form.dialogs() = &dialogs;
    QStringList commandLine{QStringLiteral("soratopi")};
    for (const std::string& argument : arguments) commandLine << QString::fromStdString(argument);
    const app::CommandLine line = app::ParseCommandLine(commandLine);
    EXPECT_EQ(line.outcome, app::CommandLine::Outcome::Play);
    if (!line.picture.empty()) session.game().openAtStart(line.picture);
    if (menuPicture) {
        dialogs.answerNextOpen(*menuPicture);
        session.thenDo([&session] { session.w().MnuBetu.click(); });
    }
    Board board;
    session.thenDo([&] {
        game::GameState& s = session.s();
        board = {s.PicWidth, s.PicHeight, s.CellWidth, s.CellHeight, session.w().Pic1.width(),
                 session.w().Pic1.height(), {}, s.PieceShown, session.w().Label9.caption(), {}};
        for (int i = 0; i < 16; ++i) board.pieces.emplace_back(session.w().Pic2(i).left(), session.w().Pic2(i).top());
        for (const auto& message : dialogs.messages) board.messages.push_back(message.text);
    });
    session.run();
    return board;
}

TEST(StartPicture, startsAsTheMenuWouldOrKeepsTheDefaultPictureWithTheMessage)
{
    QTemporaryDir dir;
    const QByteArray bmp = picture_files::Encoded(QImage(180, 260, QImage::Format_RGB32), "BMP");
    const std::string good = picture_files::WriteBytes(dir.filePath(QStringLiteral("tall.bmp")), bmp);
    const std::string unreadable =
        picture_files::WriteBytes(dir.filePath(QStringLiteral("broken.jpg")), "not a picture");
    const std::string missing = dir.filePath(QStringLiteral("nowhere.gif")).toStdString();

    const Board opened = FirstBoard({good}, std::nullopt);
    EXPECT_EQ(opened, FirstBoard({}, good));
    EXPECT_EQ(opened.picWidth, 180);
    EXPECT_EQ(opened.picHeight, 260);
    EXPECT_TRUE(opened.messages.empty());

    Board defaultBoard = FirstBoard({}, std::nullopt);
    ASSERT_EQ(defaultBoard.picWidth, 400);
    defaultBoard.messages = {game::texts::kPictureUnreadable};
    for (const std::string& bad : {unreadable, missing}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(FirstBoard({bad}, std::nullopt), defaultBoard);
    }
}

}  // namespace
