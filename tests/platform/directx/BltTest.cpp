/*
 * Checks what blits to the primary surface do: scaling, refused source rectangles, clipping by
 * child windows, prepared blits and sources stored at reduced size. A blit test makes a source
 * surface from a generated image, sends a piece of it to the primary surface, then reads pixels
 * back from the screen or from that surface. The destinations are fixed coordinates matched to the
 * layout of the designed window, so moving its controls can break them. Rectangles are left, top,
 * right, bottom, with right and bottom exclusive.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/directx/Raster.h"
#include "tests/platform/directx/DirectDrawFixture.h"

namespace {

using directx_testing::Quadrants;
using directx_testing::Solid;

// In the order Quadrants() paints them: index 1 is the top right quarter, index 3 the bottom
// right.
const QColor kQuarters[4] = {QColor(250, 0, 0), QColor(0, 250, 0), QColor(0, 0, 250), QColor(250, 250, 0)};
const QColor kPaint(10, 120, 240);

class BltFixture : public directx_testing::DirectDrawFixture {
protected:
    std::int32_t blit(const dx::RECT& dest, const std::shared_ptr<dx::DirectDrawSurface7>& source,
                      const dx::RECT& from)
    {
        return primary->Blt(dest, source, from, dx::DDBLT_WAIT);
    }
};

TEST_F(BltFixture, stretchesTheSourceRectangleOntoTheWholeDestination)
{
    const auto source = surfaceShowing(Quadrants({40, 40}, kQuarters));

    // Columns 20 to 39 and rows 0 to 19 are exactly the top right quarter, so blending with a
    // neighbouring quarter would show at the destination's corners.
    EXPECT_EQ(blit({350, 200, 450, 260}, source, {20, 0, 40, 20}), dx::DD_OK);

    for (const QPoint corner : {QPoint(350, 200), QPoint(449, 200), QPoint(350, 259), QPoint(449, 259)})
        EXPECT_EQ(seen(corner.x(), corner.y()), kQuarters[1]) << corner.x() << "," << corner.y();
    EXPECT_NE(seen(450, 230), kQuarters[1]) << "right of the destination";
    EXPECT_NE(seen(400, 260), kQuarters[1]) << "below the destination";
}

TEST_F(BltFixture, shrinkingAveragesTheCoveredPixels)
{
    QImage stripes(40, 40, QImage::Format_RGB32);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 40; ++y) stripes.setPixelColor(x, y, x % 2 == 0 ? Qt::black : Qt::white);
    }

    // Forty columns go into twenty, so each result pixel covers one black and one white column: (0
    // + 255) / 2 = 127.5. Picking the nearest pixel would give 0 or 255.
    blit({400, 200, 420, 220}, surfaceShowing(stripes), {0, 0, 40, 40});

    for (int x = 400; x < 420; ++x) EXPECT_NEAR(seen(x, 210).red(), 128, 3) << x;
}

TEST_F(BltFixture, drawsNothingForASourceRectangleThatIsEmptyOrNotInsideItsSurface)
{
    const auto source = surfaceShowing(Solid({40, 30}, kPaint));
    const QImage before = screen.image().copy();
    const dx::RECT cases[] = {
        {0, 0, 0, 10}, {5, 5, 5, 9}, {10, 0, 5, 10},  // empty or upside down
        {-1, 0, 10, 10}, {0, -1, 10, 10}, {30, 20, 41, 30}, {0, 0, 40, 31}, {40, 30, 41, 31},  // reaching outside
    };
    for (const dx::RECT& from : cases) {
        SCOPED_TRACE(testing::Message() << from.Left << "," << from.Top << "," << from.Right << "," << from.Bottom);
        EXPECT_EQ(blit({350, 200, 420, 270}, source, from), dx::DDERR_INVALIDRECT);
        EXPECT_EQ(screen.image(), before);
    }
}

TEST_F(BltFixture, isConfinedToTheWindowLessItsVisibleChildWindows)
{
    struct Case {
        const char* where;
        dx::RECT dest;
        // The pixel that must not change. In the first two cases it lies inside dest, under the
        // child window. In the last two it lies outside: (139, 20) is one pixel left of dest, and
        // (0, 381) is where row 380 would continue if it ran over the right edge.
        QPoint kept;
        QPoint painted;
    };
    const Case cases[] = {
        {"under the board Pic1", {10, 100, 50, 140}, {30, 120}, {12, 120}},
        {"under the button 表示", {40, 340, 80, 380}, {60, 360}, {42, 345}},
        {"half outside the client area", {614, 380, 654, 420}, {0, 381}, {633, 403}},
        {"over the label 回目", {140, 10, 200, 40}, {139, 20}, {150, 20}},
    };
    const auto source = surfaceShowing(Solid({10, 10}, kPaint));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        screen.refresh();
        // Read after the refresh, so the comparison covers this blit and not the previous case's
        // drawing.
        const QColor before = seen(c.kept.x(), c.kept.y());

        blit(c.dest, source, {0, 0, 10, 10});

        EXPECT_EQ(seen(c.kept.x(), c.kept.y()), before);
        EXPECT_EQ(seen(c.painted.x(), c.painted.y()), kPaint);
    }
}

TEST_F(BltFixture, aHiddenChildWindowNoLongerClips)
{
    w.Pic1.hide();

    blit({10, 100, 50, 140}, surfaceShowing(Solid({10, 10}, kPaint)), {0, 0, 10, 10});

    EXPECT_EQ(seen(30, 120), kPaint);
}

TEST_F(BltFixture, showsTheSourceAsItIsNowAfterItsContentChanged)
{
    const auto source = surfaceShowing(Solid({40, 40}, kQuarters[0]));
    blit({350, 200, 420, 270}, source, {0, 0, 40, 40});
    ASSERT_EQ(seen(380, 230), kQuarters[0]);

    // The rectangles of the second blit equal those of the first, so a scaled copy kept from it
    // and not renewed would still show red.
    source->paint(dx::Bitmap(Solid({40, 40}, kQuarters[2]), {40, 40}));
    blit({350, 200, 420, 270}, source, {0, 0, 40, 40});

    EXPECT_EQ(seen(380, 230), kQuarters[2]);
}

// Preparing draws nothing; the blit that follows draws what it would have.
TEST_F(BltFixture, aPreparedBlitDrawsTheSameAsAnyOther)
{
    const auto source = surfaceShowing(Quadrants({4000, 2000}, kQuarters), {4000, 2000});
    const QImage before = primary->pixels();
    EXPECT_EQ(primary->PrepareBlt({330, 60, 400, 130}, source, {2000, 1000, 4000, 2000}), dx::DD_OK);
    EXPECT_EQ(primary->pixels(), before);
    EXPECT_EQ(primary->PrepareBlt({330, 60, 400, 130}, source, {3000, 1000, 4001, 2000}), dx::DDERR_INVALIDRECT);

    blit({330, 60, 400, 130}, source, {2000, 1000, 4000, 2000});
    const QImage prepared = primary->pixels();
    // Undoes the blit, so that a new source that was never prepared can be drawn over the same
    // background and compared.
    primary->paint(dx::Bitmap(before, before.size()));
    blit({330, 60, 400, 130}, surfaceShowing(Quadrants({4000, 2000}, kQuarters), {4000, 2000}), {2000, 1000, 4000, 2000});
    EXPECT_EQ(primary->pixels(), prepared);
}

TEST_F(BltFixture, aBigSurfaceIsStoredSmallButAddressedInItsFullSizePixels)
{
    const auto source = surfaceShowing(Quadrants({4000, 2000}, kQuarters), {4000, 2000});
    // About 7.14 full-size pixels go into one stored pixel (4000 / 560 = 2000 / 280). The
    // rectangle {2000, 1000, 4000, 2000} therefore means stored columns 280 to 559 and rows 140 to
    // 279.
    ASSERT_EQ(source->pixels().size(), QSize(560, 280));

    blit({330, 60, 400, 130}, source, {2000, 1000, 4000, 2000});
    blit({420, 60, 490, 130}, source, {0, 0, 1000, 500});

    EXPECT_EQ(seen(365, 95), kQuarters[3]);
    EXPECT_EQ(seen(455, 95), kQuarters[0]);
    EXPECT_EQ(blit({330, 60, 400, 130}, source, {3000, 1000, 4001, 2000}), dx::DDERR_INVALIDRECT);
}

// Off-screen surfaces keep 24 bits a pixel. Every piece must still come out
// as it would from the 32-bit picture: shrunk, copied and enlarged, from
// surfaces whose rows need padding and whose rows do not.
TEST_F(BltFixture, piecesLookAsIfStretchedFromThe32BitPicture)
{
    std::mt19937 random(7);
    // At three bytes a pixel, a row of 322 takes 966 bytes and needs two more to reach a multiple
    // of four; a row of 400 takes 1200 and needs none.
    for (const QSize size : {QSize(322, 199), QSize(400, 300)}) {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
        const auto source = surfaceShowing(picture);
        const struct {
            QRect area;
            QSize to;
        } pieces[] = {{{0, 0, 100, 75}, {61, 47}}, {{100, 75, 100, 75}, {100, 75}}, {{221, 124, 101, 75}, {130, 98}}};
        for (const auto& piece : pieces) {
            SCOPED_TRACE(testing::Message() << size.width() << " wide, piece at " << piece.area.x());
            const QRect dest(QPoint(330, 200), piece.to);
            // A destination partly under a child window would be clipped, and the images would
            // differ for a reason that has nothing to do with scaling.
            ASSERT_TRUE((QRegion(dest) - screen.clipRegion()).isEmpty());
            const QRect& a = piece.area;
            // QRect::right() is the last column inside, so the exclusive edge is one more: 61
            // columns from 330 give right() 390 and an edge of 391.
            blit({dest.left(), dest.top(), dest.right() + 1, dest.bottom() + 1}, source,
                 {a.left(), a.top(), a.right() + 1, a.bottom() + 1});
            EXPECT_EQ(screen.image().copy(dest), dx::StretchArea(picture, size, a, piece.to));
        }
    }
}

TEST_F(BltFixture, getWindowRectGivesTheScreenRectangleOfHiddenWindowsToo)
{
    w.Pic2(3).move(100.0f, 200.0f);
    dx::RECT piece;
    dx::RECT clear;

    directX.GetWindowRect(w.Pic2(3).hWnd(), piece);
    directX.GetWindowRect(w.PicClear.hWnd(), clear);

    EXPECT_EQ((std::array{piece.Left, piece.Top, piece.Right, piece.Bottom}), (std::array{100, 200, 170, 270}));
    EXPECT_EQ((std::array{clear.Left, clear.Top, clear.Right, clear.Bottom}), (std::array{312, 112, 634, 312}));
}

}  // namespace
