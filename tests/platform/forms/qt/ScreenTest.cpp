/*
 * Checks the two images a screen holds: the shown one, which the blitter paints directly, and the
 * kept one, from which repaints restore it. Each test changes the form or the shown image, brings
 * the screen up to date with refresh, repaint or flushDeferredRepaints where needed, and compares
 * single pixels. The fixture's blit asks for the clip region anew at each call, so hiding a child
 * window takes effect at the next blit.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/forms/qt/Screen.h"
#include "tests/support/DesignedForm1.h"

namespace {

const QColor kBlitColour(1, 2, 3);

class ScreenFixture : public ::testing::Test {
protected:
    // What a blit would do: paint straight onto the screen, confined to the clip region.
    void blit(const QRect& area)
    {
        QPainter painter(&screen.image());
        painter.setClipRegion(screen.clipRegion());
        painter.fillRect(area, kBlitColour);
    }
    QColor seen(int x, int y) const { return screen.image().pixelColor(x, y); }
    QColor kept(int x, int y) const { return screen.keptImage().pixelColor(x, y); }

    testing_support::DesignedForm1 w;
    forms::Screen screen{w.form};
};

TEST_F(ScreenFixture, repaintWipesWhatTheBlitterPainted)
{
    blit(QRect(400, 200, 20, 20));
    // Without this check the test would also pass if the blit had painted nothing.
    ASSERT_EQ(seen(410, 210), kBlitColour);

    screen.refresh();

    EXPECT_EQ(seen(410, 210), kept(410, 210));
}

TEST_F(ScreenFixture, blitterNeverPaintsOverAVisibleChildWindow)
{
    // Read before the blit: under a child window the shown image must keep whatever it held.
    const QColor underBoard = seen(100, 100);
    const QColor underButton = seen(60, 360);
    blit(QRect(0, 0, 634, 404));

    EXPECT_EQ(seen(100, 100), underBoard) << "the board Pic1";
    EXPECT_EQ(seen(60, 360), underButton) << "the button 表示";
    EXPECT_EQ(seen(310, 40), kBlitColour) << "the form itself";

    w.Pic1.hide();
    blit(QRect(0, 0, 634, 404));
    EXPECT_EQ(seen(100, 100), kBlitColour) << "a hidden board clips nothing";
}

TEST_F(ScreenFixture, clsResetsTheKeptImageToTheBackground)
{
    // The point (19, 200) lies on the left side of the box drawn below, so it turns black and must
    // come back to this colour.
    const QColor background = kept(19, 200);
    w.Pic1.hide();
    w.form.line(19, 52, 300, 333, 0x00000000, true);
    screen.flushDeferredRepaints();
    ASSERT_EQ(seen(19, 200), QColor(Qt::black));

    // No flush follows: the shown image must already be wiped when cls returns.
    w.form.cls();

    EXPECT_EQ(kept(19, 200), background);
    EXPECT_EQ(seen(19, 200), background);
}

// The box drawn around the board runs along the outermost pixels of its rectangle.
TEST_F(ScreenFixture, lineDrawsABoxBetweenItsCornersInclusive)
{
    w.Pic1.hide();
    w.form.line(19, 52, 300, 333, 0x00000000, true);
    screen.flushDeferredRepaints();
    for (const QPoint corner : {QPoint(19, 52), QPoint(300, 52), QPoint(19, 333), QPoint(300, 333)})
        EXPECT_EQ(seen(corner.x(), corner.y()), QColor(Qt::black)) << corner.x() << "," << corner.y();
    // One pixel past the right side, then one below the bottom. With both corners included the box
    // is 300 - 19 + 1 = 282 pixels wide and as many high.
    EXPECT_NE(seen(301, 200), QColor(Qt::black));
    EXPECT_NE(seen(19, 334), QColor(Qt::black));
}

// A repaint draws the background, the picture and the lines afresh in its own
// area: exactly what a repaint of the whole client area gives there, and not a
// pixel outside it, at any ratio.
TEST_F(ScreenFixture, aRepaintOfPartOfTheAreaDrawsThereWhatAWholeRepaintDraws)
{
    w.Pic1.hide();
    w.form.line(19, 52, 300, 333, 0x00000000, true);
    // Covers x 5 to 44 and y 40 to 69, so the box's corner at (19, 52) is inside and two of its
    // sides run out across the edge of the area.
    const QRect acrossTheBoxCorner(5, 40, 40, 30);
    for (const qreal ratio : {1.0, 1.25, 2.0}) {
        screen.setDevicePixelRatio(ratio);
        screen.refresh();
        const QImage whole = screen.image().copy();
        // White marks the pixels the partial repaint leaves alone; one painted outside the area
        // shows up as a difference.
        screen.image().fill(Qt::white);

        screen.repaint(acrossTheBoxCorner);

        const QRect device = screen.toDevice(acrossTheBoxCorner);
        int wrong = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb expected = device.contains(x, y) ? whole.pixel(x, y) : qRgb(255, 255, 255);
                if (screen.image().pixel(x, y) != expected) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "at ratio " << ratio;
        // Guards against both repaints leaving out the box, which the comparison alone would not
        // notice. At ratio 1.25 the left side starts at device pixel 24, from 19 * 1.25 = 23.75.
        EXPECT_EQ(screen.image().pixelColor(screen.toDevice(QRect(19, 52, 1, 1)).topLeft()), QColor(Qt::black));
    }
}

TEST_F(ScreenFixture, labelsArePaintedOverTheKeptImageAndCanBePaintedOver)
{
    const QRect label(88, 17, 55, 21);
    // Counts the pixels of the caption's colour. The limits are loose so that the softened edges
    // of the letters may count too.
    auto magentaPixels = [this, &label] {
        int count = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                if (seen(x, y).red() > 200 && seen(x, y).blue() > 200 && seen(x, y).green() < 80) ++count;
        return count;
    };
    ASSERT_EQ(magentaPixels(), 0) << "the attempt number starts empty";

    w.Label9.setCaption(" 1");
    screen.flushDeferredRepaints();
    EXPECT_GT(magentaPixels(), 10) << "a changed caption shows at the next event processing";

    blit(label);
    EXPECT_EQ(magentaPixels(), 0) << "the blitter paints over labels";
}

TEST_F(ScreenFixture, givesWindowRectanglesForHiddenWindowsToo)
{
    EXPECT_EQ(screen.windowRect(w.PicClear.hWnd()), QRect(312, 112, 322, 200));
    // Moved to x 610 with a width of 70, the window reaches past the form's width of 634; its
    // rectangle is still given whole.
    w.Pic2(3).move(610, 30);
    EXPECT_EQ(screen.windowRect(w.Pic2(3).hWnd()), QRect(610, 30, 70, 70));
    EXPECT_EQ(screen.windowRect(w.form.hWnd()), QRect(0, 0, 634, 404));
}

}  // namespace
