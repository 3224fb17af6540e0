/*
 * Opens pictures through a scripted file dialog in the middle of a game and checks what becomes of
 * the game, the stored picture and the screen. The fixture starts with a 280 × 280 picture and
 * piece 5 lying in the board's first cell; open() queues the dialog's answer before it runs the
 * opening. A picture that decodes replaces the old one and starts a new game. A cancel or a name
 * of no plain file leaves the game alone, while an unreadable file gives a message, keeps board
 * and picture, and turns the hidden piece back on.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "game/BoardGeometry.h"
#include "game/Texts.h"
#include "media/PictureOpening.h"
#include "platform/forms/qt/FileFilter.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/media/MediaFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using media_testing::PieceColour;
using media_testing::PiecesPicture;
using picture_files::Encoded;

// A game under way: piece 5 lies blind in cell 0 of the board.
class OpenPicture : public media_testing::MediaFixture {
protected:
    OpenPicture()
    {
        w.form.dialogs() = &dialogs;
        // Has to come before piece 5 is hidden below, because startGame fills PieceShown with
        // true.
        startGame();
        const game::Point cell = game::CellOrigin(0, w.Pic1, s.CellWidth, s.CellHeight);
        w.Pic2(5).move(cell.x, cell.y);
        s.CellPiece[0] = 5;
        s.PiecePlaced[5] = true;
        s.PieceShown[5] = false;
    }

    std::string file(const char* name, const QByteArray& bytes)
    {
        return picture_files::WriteBytes(QString::fromStdString(folder.path(name)), bytes);
    }

    // No value stands for a cancelled dialog. The answer is queued first because OpenPicture asks
    // for it while it runs.
    void open(std::optional<std::string> answer)
    {
        dialogs.answerNextOpen(std::move(answer));
        opening.OpenPicture();
    }

    // Compares the surface by pointer, so even an equal picture loaded anew would fail. PieceShown
    // is left to the callers: a cancel keeps piece 5 hidden, a failed read shows it.
    void expectTheGameAsItWas(const std::shared_ptr<dx::DirectDrawSurface7>& picture)
    {
        EXPECT_EQ(media.PictureSurface, picture);
        EXPECT_EQ(QSize(s.PicWidth, s.PicHeight), QSize(280, 280));
        EXPECT_EQ(s.CellPiece[0], 5);
        EXPECT_TRUE(s.PiecePlaced[5]);
        // Cell 0 starts one unit right of the board's left edge, where the constructor laid the
        // piece.
        EXPECT_EQ(w.Pic2(5).left(), w.Pic1.left() + 1);
    }

    testing_support::ScriptedDialogs dialogs;
    media::PictureOpening opening{w, s, shell, media};
};

TEST_F(OpenPicture, asksForAPictureAndStartsANewGameWithIt)
{
    // Twice as wide as high, so that a mix-up of width and height would show.
    open(file("data\\new.bmp", Encoded(PiecesPicture({400, 200}), "BMP")));

    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].title, game::texts::kPictureDialogTitle);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(QSize(s.PicWidth, s.PicHeight), QSize(400, 200));
    EXPECT_EQ(QSize(media.PictureDesc.lWidth, media.PictureDesc.lHeight), QSize(400, 200));
    EXPECT_EQ(s.CellPiece[0], game::kEmptyCell) << "the pieces on the board are taken back";
    EXPECT_TRUE(std::all_of(s.PieceShown.begin(), s.PieceShown.end(), [](bool shown) { return shown; }));
    EXPECT_TRUE(shell.Running);

    media.RenderFrame();
    for (int i = 0; i < media::kPieceCount; ++i) EXPECT_EQ(seen(CentreOf(w.Pic2(i))), PieceColour(i)) << i;
}

// The patterns Qt's file dialog reads from a name filter: the last parentheses, split at blanks.
QStringList PatternsOf(const QString& nameFilter)
{
    // The entry's own name may hold parentheses too, as in "ピクチャファイル(*.bmp;*.jpg;*.gif)", so the
    // search runs from the end. For "A (*.x *.y)" the brackets are at 2 and 10, and the 7
    // characters between them split into two patterns.
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = nameFilter.lastIndexOf(QLatin1Char(')'));
    return nameFilter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool Offered(const QStringList& patterns, const QString& fileName)
{
    // Matching is case-sensitive and covers the whole name, so "IMG_0001.JPG" is offered only if
    // the filter itself allows for capitals.
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString& pattern) {
        return QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(fileName).hasMatch();
    });
}

// A player's folder of photos and screenshots: the dialog shows every one
// the game can open, in any letter case, under the design's entry and its
// name; the second entry shows every file.
TEST_F(OpenPicture, theDialogListsEveryPictureThePlayerHasUnderTheDesignsEntry)
{
    // A cancel is enough here, since the request is recorded whatever the answer.
    open(std::nullopt);
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const std::string& filter = dialogs.openRequests[0].filter;
    EXPECT_EQ(filter.substr(0, filter.find('|')), "ピクチャファイル(*.bmp;*.jpg;*.gif)");
    const QStringList entries = forms::ToQtNameFilters(filter);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[1].startsWith(QStringLiteral("すべてのファイル(*.*)")));
    for (const char* name : {"kitten.png", "sunset.jpeg", "IMG_0001.JPG", "harbour.jpg", "old.bmp", "anim.GIF", "scan.tif",
                             "scan.TIFF", "photo.jpe", "web.webp", "icon.ico"})
        EXPECT_TRUE(Offered(PatternsOf(entries[0]), QString::fromLatin1(name))) << name;
    // The bare name "png" has no dot, so a pattern that forgot the dot would be caught.
    for (const char* name : {"song.mid", "notes.txt", "png"}) EXPECT_FALSE(Offered(PatternsOf(entries[0]), QString::fromLatin1(name))) << name;
    EXPECT_TRUE(Offered(PatternsOf(entries[1]), QStringLiteral("notes.txt")));
}

TEST_F(OpenPicture, opensWhatStillDecodesWhateverItsNameOrientationOrSize)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize size;
    };
    const QImage picture = PiecesPicture({320, 160});
    const QByteArray jpeg = Encoded(picture, "JPEG");
    // Two thirds of a JPEG still open at full size, and the quarter-turn tag swaps 320 × 160 to
    // 160 × 320. The 2 × 1 picture gives column steps of 0.5; by the rounding checked in
    // RenderFrameTest.cpp the first column runs from 0 to 0, so the closing RenderFrame also has
    // to cope with empty source rectangles.
    const Case cases[] = {
        {"data\\PHOTO.JPG", jpeg, {320, 160}},
        {"data\\cut-short.jpg", jpeg.left(jpeg.size() * 2 / 3), {320, 160}},
        {"data\\phone.jpg", picture_files::WithQuarterTurnTag(jpeg), {160, 320}},
        {"data\\drawing.gif", picture_files::Gif(media_testing::Solid({64, 48}, Qt::red)), {64, 48}},
        {"data\\two-pixels.bmp", Encoded(media_testing::Solid({2, 1}, Qt::red), "BMP"), {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(file(c.name, c.bytes));

        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(QSize(s.PicWidth, s.PicHeight), c.size);
        EXPECT_EQ(media.PictureSurface->size(), c.size);
        media.RenderFrame();
    }
}

TEST_F(OpenPicture, aCancelOrANameOfNoPlainFileEndsQuietlyChangingNothing)
{
    // Holding the pointer keeps the old surface alive, so a new one cannot turn up at the same
    // address and pass for it.
    const auto picture = media.PictureSurface;
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), std::optional<std::string>(folder.path("data\\none.bmp")),
          std::optional<std::string>(folder.path("data"))}) {
        SCOPED_TRACE(answer.value_or("cancelled"));
        shell.Running = true;

        open(answer);

        EXPECT_TRUE(dialogs.messages.empty());
        expectTheGameAsItWas(picture);
        // This tells a quiet end from a failed read, which would have turned the piece on.
        EXPECT_FALSE(s.PieceShown[5]);
        EXPECT_TRUE(shell.Running);
    }
}

TEST_F(OpenPicture, aFileThatCannotBeReadGivesTheMessageAndKeepsTheGame)
{
    const QByteArray png = Encoded(PiecesPicture({320, 160}), "PNG");
    // The empty file exists, so it gets the message that a missing file does not. The two claimed
    // sizes come to 20000 × 11000 = 220 million and 12000 × 12000 = 144 million pixels, and both
    // are refused.
    const std::pair<const char*, QByteArray> cases[] = {
        {"data\\words.jpg", QByteArray("not a picture, only words")},
        {"data\\empty.bmp", QByteArray()},
        {"data\\cut.png", png.left(png.size() / 2)},
        {"data\\claims-220-megapixels.bmp", picture_files::BmpClaiming(20000, 11000)},
        {"data\\claims-144-megapixels.bmp", picture_files::BmpClaiming(12000, 12000)},
        {"data\\text-named.gif", QByteArray("GIF? no, text")},
    };
    const auto picture = media.PictureSurface;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // The previous case left a message and turned piece 5 on, so both are reset or this case
        // could pass on old results.
        dialogs.messages.clear();
        s.PieceShown[5] = false;

        open(file(name, bytes));

        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, game::texts::kPictureUnreadable);
        EXPECT_EQ(dialogs.messages[0].caption, "Soratopi");
        expectTheGameAsItWas(picture);
        EXPECT_TRUE(std::all_of(s.PieceShown.begin(), s.PieceShown.end(), [](bool shown) { return shown; }));
        EXPECT_TRUE(shell.Running);
        // A failed read clears the description although PicWidth and PicHeight still say 280 ×
        // 280, so the two disagree afterwards.
        EXPECT_EQ(QSize(media.PictureDesc.lWidth, media.PictureDesc.lHeight), QSize(0, 0));
    }
}

TEST_F(OpenPicture, aPieceTurnedOnByAFailedOpenStaysHiddenBehindTheVisibleBoard)
{
    // Piece 5 is still hidden in this pass, which makes the colour taken here the reference for
    // the board alone.
    media.RenderFrame();
    const QPoint underBoard = CentreOf(w.Pic2(5));
    const QColor before = seen(underBoard);

    open(file("data\\words.jpg", "no picture"));
    media.RenderFrame();

    EXPECT_TRUE(s.PieceShown[5]);
    EXPECT_EQ(seen(underBoard), before);
    // Guards the check above, which would also pass if the piece had been showing from the start.
    EXPECT_NE(seen(underBoard), PieceColour(5));
}

TEST_F(OpenPicture, aBigPhotoKeepsItsTrueSizeIsStoredSmallAndIsDrawnAsTheSmallPictureIs)
{
    open(file("data\\small.png", Encoded(PiecesPicture({400, 300}), "PNG")));
    media.RenderFrame();
    // A deep copy, because later passes go on drawing into the screen's image.
    const QImage drawnSmall = screen.image().copy();

    open(file("data\\big.jpg", Encoded(PiecesPicture({4000, 3000}), "JPEG", 90)));
    // Repaints the window so that pixels left by the small picture cannot pass for the big one's.
    screen.refresh();
    media.RenderFrame();

    EXPECT_EQ(QSize(s.PicWidth, s.PicHeight), QSize(4000, 3000));
    // The stored copy keeps the 4:3 shape, 560 × 420 for 4000 × 3000, while the game goes on
    // counting in the true size.
    EXPECT_EQ(media.PictureSurface->pixels().size(), QSize(560, 420));
    for (int i = 0; i < media::kPieceCount; ++i) {
        const forms::PictureBox& box = w.Pic2(i);
        const QRect place(static_cast<int>(box.left()), static_cast<int>(box.top()), static_cast<int>(box.width()),
                          static_cast<int>(box.height()));
        double difference = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                const QRgb a = drawnSmall.pixel(x, y);
                const QRgb b = screen.image().pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                    + std::abs(qBlue(a) - qBlue(b));
            }
        }
        // The mean difference per colour channel must stay below 4 of 255, which leaves room for
        // JPEG loss and scaling. A piece whose pixels were all off by 3, 6 and 3 would add 12 per
        // pixel, reach exactly 4 and fail.
        EXPECT_LT(difference / (3.0 * place.width() * place.height()), 4.0) << "piece " << i;
    }
}

}  // namespace
