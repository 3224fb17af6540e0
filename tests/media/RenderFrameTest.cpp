/*
 * Checks how a picture is cut into four by four pieces and what the drawing pass then puts on the
 * screen. The cutting tests call media::PieceSourceRects directly; the others start a game, change
 * placeholders, flags or frames, run RenderFrame and read back pixels. The pass draws over the
 * window without becoming part of its kept image, so old drawings stay until their area is
 * repainted. That is why many tests repaint between passes and compare empty places with the kept
 * image.
 */
#include <QImageReader>
#include <gtest/gtest.h>

#include "tests/media/MediaFixture.h"

namespace {

using media_testing::kFrame1;
using media_testing::kFrame2;
using media_testing::PieceColour;

// One piece's extent along one axis; from is inside it, to is the first pixel after it.
struct Span {
    std::int32_t from;
    std::int32_t to;
    bool operator==(const Span&) const = default;
};

// Pieces are numbered row by row, so the first four rectangles give the column edges. The height
// of 8 plays no part in them.
std::array<Span, 4> Columns(std::int32_t picWidth)
{
    const auto rects = media::PieceSourceRects(picWidth, 8);
    std::array<Span, 4> spans;
    for (std::size_t c = 0; c < 4; ++c) spans[c] = {rects[c].Left, rects[c].Right};
    return spans;
}

// Takes pieces 0, 4, 8 and 12, the first of each row, for the row edges.
std::array<Span, 4> Rows(std::int32_t picHeight)
{
    const auto rects = media::PieceSourceRects(8, picHeight);
    std::array<Span, 4> spans;
    for (std::size_t r = 0; r < 4; ++r) spans[r] = {rects[r * 4].Top, rects[r * 4].Bottom};
    return spans;
}

TEST(PieceSourceRects, roundEachEdgeHalfToEvenFromTheRoundedLeftAndTop)
{
    using Spans = std::array<Span, 4>;
    // The step is 10 / 4 = 2.5. The second piece starts at 2.5, rounded to 2, and ends at 2 + 2.5
    // = 4.5, rounded to 4; the third starts at 5. The end is counted from the rounded start, which
    // is how the gap arises.
    EXPECT_EQ(Columns(10), (Spans{{{0, 2}, {2, 4}, {5, 8}, {8, 10}}})) << "pixel column 4 belongs to no piece";
    EXPECT_EQ(Columns(282), (Spans{{{0, 70}, {70, 140}, {141, 212}, {212, 282}}}));
    // With a step of 1.5 the second row runs from 2 to 3.5, rounded to 4, and the third from 3 to
    // 4.5, also rounded to 4, so both hold pixel row 3.
    EXPECT_EQ(Rows(6), (Spans{{{0, 2}, {2, 4}, {3, 4}, {4, 6}}})) << "rows 1 and 2 overlap";
    EXPECT_EQ(Columns(400), (Spans{{{0, 100}, {100, 200}, {200, 300}, {300, 400}}}));
    EXPECT_EQ(Rows(300), (Spans{{{0, 75}, {75, 150}, {150, 225}, {225, 300}}}));
}

TEST(PieceSourceRects, coverTheDefaultPictureToItsEdgesAndNeverBeyond)
{
    const QSize size = QImageReader(SORATOPI_BINARY_DIR "/data/sori.bmp").size();
    // A missing or unreadable picture gives an invalid size, and the checks below would mean
    // nothing.
    ASSERT_TRUE(size.isValid());

    const auto rects = media::PieceSourceRects(size.width(), size.height());

    for (const dx::RECT& r : rects) {
        EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= size.width() && r.Bottom <= size.height());
        EXPECT_TRUE(r.Left < r.Right && r.Top < r.Bottom);
    }
    EXPECT_EQ(rects[15].Right, size.width());
    EXPECT_EQ(rects[15].Bottom, size.height());
}

class RenderFrameFixture : public media_testing::MediaFixture {
protected:
    QRect placeOf(int piece) const
    {
        const forms::PictureBox& box = w.Pic2(piece);
        return QRect(static_cast<int>(box.left()), static_cast<int>(box.top()), static_cast<int>(box.width()),
                     static_cast<int>(box.height()));
    }
    // The kept image holds the window without the drawn pieces and frames, so it tells what a
    // wiped place should look like.
    QColor background(QPoint point) const { return screen.keptImage().pixelColor(point); }
};

TEST_F(RenderFrameFixture, drawsEveryShownPieceExactlyOverItsPlaceholder)
{
    startGame();

    media.RenderFrame();

    for (int i = 0; i < media::kPieceCount; ++i) {
        SCOPED_TRACE(i);
        const QRect place = placeOf(i);
        EXPECT_EQ(seen(place.topLeft()), PieceColour(i));
        EXPECT_EQ(seen(place.bottomRight()), PieceColour(i));
        // bottomRight is the last pixel inside the rectangle, so one step further catches a piece
        // drawn a pixel too large.
        EXPECT_NE(seen(place.bottomRight() + QPoint(1, 1)), PieceColour(i));
    }
}

TEST_F(RenderFrameFixture, drawsNothingUntilTheSetUpIsReady)
{
    const QImage untouched = screen.image().copy();
    media.RenderFrame();
    EXPECT_EQ(screen.image(), untouched) << "before the set-up";

    startGame();
    // The set-up has succeeded by now, so this flag alone has to hold the pass back.
    media.DxReady = false;
    screen.refresh();
    const QImage refreshed = screen.image().copy();
    media.RenderFrame();
    EXPECT_EQ(screen.image(), refreshed) << "with DxReady off";
}

TEST_F(RenderFrameFixture, aRepaintWipesThePiecesAndTheNextPassBringsBackOnlyTheShownOnes)
{
    startGame();
    media.RenderFrame();
    // Clearing the flag does not erase a piece already drawn; its image goes with the repaint
    // below.
    s.PieceShown[3] = false;
    s.PieceShown[9] = false;

    w.form.cls();
    for (int i = 0; i < media::kPieceCount; ++i)
        EXPECT_EQ(seen(CentreOf(w.Pic2(i))), background(CentreOf(w.Pic2(i)))) << "wiped: " << i;

    media.RenderFrame();
    for (int i = 0; i < media::kPieceCount; ++i) {
        const QPoint centre = CentreOf(w.Pic2(i));
        EXPECT_EQ(seen(centre), s.PieceShown[i] ? PieceColour(i) : background(centre)) << i;
    }
}

TEST_F(RenderFrameFixture, aMovedPlaceholderLeavesItsOldImageUntilThatAreaIsRepainted)
{
    startGame();
    media.RenderFrame();
    const QPoint oldCentre = CentreOf(w.Pic2(5));

    w.Pic2(5).move(540, 334);
    // Carries out waiting repaints first, so the old image seen below is not merely one about to
    // be wiped.
    screen.flushDeferredRepaints();
    media.RenderFrame();
    EXPECT_EQ(seen(CentreOf(w.Pic2(5))), PieceColour(5)) << "at the new place";
    EXPECT_EQ(seen(oldCentre), PieceColour(5)) << "still at the old place";

    // One pixel is enough, as the check reads just that pixel. The next pass leaves it alone
    // because the placeholder has moved away.
    screen.repaint(QRect(oldCentre, QSize(1, 1)));
    media.RenderFrame();
    EXPECT_EQ(seen(oldCentre), background(oldCentre));
    EXPECT_EQ(seen(CentreOf(w.Pic2(5))), PieceColour(5));
}

TEST_F(RenderFrameFixture, laterImagesCoverEarlierOnesPiecesInNumberOrderThenTheFrame)
{
    startGame();
    // Piece 7 ends up over 2, but piece 1 ends up under 3, so the piece number decides and not the
    // order of the moves.
    w.Pic2(7).move(w.Pic2(2).left(), w.Pic2(2).top());
    w.Pic2(1).move(w.Pic2(3).left(), w.Pic2(3).top());
    s.ShokyuClear = 1;

    media.RenderFrame();

    EXPECT_EQ(seen(CentreOf(w.Pic2(2))), PieceColour(7));
    EXPECT_EQ(seen(CentreOf(w.Pic2(3))), PieceColour(3));
    ASSERT_TRUE(QRect(312, 112, 322, 200).contains(CentreOf(w.Pic2(5))));
    EXPECT_EQ(seen(CentreOf(w.Pic2(5))), kFrame1) << "the frame over the tray";
}

TEST_F(RenderFrameFixture, theFrameIsChosenByTheFirstSelectorThatHoldsOne)
{
    // frame is the number of the frame expected, with 0 for none.
    struct Case {
        std::int16_t shokyu;
        std::int16_t jokyu;
        int frame;
    };
    startGame();
    s.PieceShown.fill(false);
    const QPoint centre = CentreOf(w.PicClear);
    // ShokyuClear is looked at first and counts if it is 1 or 2; otherwise JokyuClear decides. In
    // {3, 1, 1} the 3 names no frame, so the 1 from JokyuClear is used.
    for (const Case& c : {Case{1, 2, 1}, Case{2, 1, 2}, Case{0, 2, 2}, Case{0, 1, 1}, Case{0, 0, 0}, Case{3, 0, 0},
                          Case{3, 1, 1}, Case{-1, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "ShokyuClear " << c.shokyu << ", JokyuClear " << c.jokyu);
        s.ShokyuClear = c.shokyu;
        s.JokyuClear = c.jokyu;
        // Without this the frame of the case before would still be on the screen when none is
        // expected.
        screen.refresh();

        media.RenderFrame();

        const QColor expected = c.frame == 1 ? kFrame1 : c.frame == 2 ? kFrame2 : background(centre);
        EXPECT_EQ(seen(centre), expected);
    }
}

TEST_F(RenderFrameFixture, aFrameIsDrawnWholeOntoTheBoxOfPicClearWhateverItsOwnSize)
{
    // The box is 322 × 200 at (312, 112), so each frame pixel covers two by two. The second colour
    // begins at frame pixel (80, 50), which lands on (472, 212), between the samples at (470, 200)
    // and (480, 220). The odd pixel at (0, 0) covers only 312 to 313 by 112 to 113, clear of the
    // sample at (320, 120).
    QImage frame(161, 100, QImage::Format_RGB32);
    frame.fill(kFrame1);
    frame.setPixelColor(0, 0, kFrame2);
    for (int x = 80; x < 161; ++x) {
        for (int y = 50; y < 100; ++y) frame.setPixelColor(x, y, kFrame2);
    }
    // Written before startGame, because the set-up reads the frames.
    folder.writePicture(sys::datafiles::kBeginnerClear1, frame);
    startGame();
    s.PieceShown.fill(false);
    s.ShokyuClear = 1;

    media.RenderFrame();

    EXPECT_EQ(seen(320, 120), kFrame1);
    EXPECT_EQ(seen(633, 311), kFrame2) << "the frame's far corner in the box's";
    EXPECT_EQ(seen(480, 220), kFrame2);
    EXPECT_EQ(seen(470, 200), kFrame1);
}

TEST_F(RenderFrameFixture, aFrameThatCouldNotBeLoadedIsLeftOutAndTheOtherStillShows)
{
    startGame();
    s.PieceShown.fill(false);
    const QColor newFrame(20, 200, 20);
    folder.writePicture(sys::datafiles::kGameClear2, media_testing::Solid({161, 100}, newFrame));

    // The program folder holds no kGameClear1, so the first load fails. Its surface becomes null
    // instead of keeping the frame from the set-up.
    media.LoadClearFrames(folder.path(sys::datafiles::kGameClear1), folder.path(sys::datafiles::kGameClear2));

    EXPECT_EQ(media.ClearSurface1, nullptr);
    const QPoint centre = CentreOf(w.PicClear);
    s.JokyuClear = 1;
    media.RenderFrame();
    EXPECT_EQ(seen(centre), background(centre));
    s.JokyuClear = 2;
    media.RenderFrame();
    EXPECT_EQ(seen(centre), newFrame);
}

}  // namespace
