#include <QImage>
#include <gtest/gtest.h>

#include "platform/forms/qt/ControlRect.h"
#include "platform/forms/qt/PictureImages.h"
#include "platform/forms/qt/Screen.h"
#include "tests/support/DesignedForm1.h"

// The screen at a device pixel ratio above 1: the design's coordinates stay,
// every layer is drawn at the display's resolution.
namespace {

bool IsInk(QRgb pixel) { return qRed(pixel) > 128 && qBlue(pixel) > 128 && qGreen(pixel) < 128; }

// The device pixels of a label's rectangle after its caption is shown at `ratio`.
QImage LabelAt(qreal ratio)
{
    testing_support::DesignedForm1 w;
    forms::Screen screen(w.form);
    screen.setDevicePixelRatio(ratio);
    w.Label9.setCaption(" 88");
    screen.flushDeferredRepaints();
    return screen.image().copy(screen.toDevice(forms::ControlRect(w.Label9)));
}

QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(ScreenScale, labelTextIsDrawnAtDeviceResolutionNotDoubled)
{
    const QImage single = LabelAt(1.0);
    const QImage doubled = LabelAt(2.0);
    ASSERT_EQ(doubled.size(), single.size() * 2);

    const QRect singleInk = InkBounds(single);
    const QRect doubledInk = InkBounds(doubled);
    ASSERT_FALSE(singleInk.isEmpty());
    EXPECT_NEAR(doubledInk.left(), singleInk.left() * 2, 3);
    EXPECT_NEAR(doubledInk.width(), singleInk.width() * 2, 4);
    EXPECT_NEAR(doubledInk.height(), singleInk.height() * 2, 4);

    // A 1x image enlarged has every 2 x 2 block of one colour; text drawn at
    // the device resolution has edges inside the blocks.
    int inkBlocks = 0, splitBlocks = 0;
    for (int y = 0; y + 1 < doubled.height(); y += 2)
        for (int x = 0; x + 1 < doubled.width(); x += 2) {
            const QRgb corner = doubled.pixel(x, y);
            const bool ink = IsInk(corner) || IsInk(doubled.pixel(x + 1, y + 1));
            inkBlocks += ink;
            splitBlocks += ink
                && (doubled.pixel(x + 1, y) != corner || doubled.pixel(x, y + 1) != corner
                    || doubled.pixel(x + 1, y + 1) != corner);
        }
    EXPECT_GT(splitBlocks, inkBlocks / 3) << inkBlocks << " blocks with ink";
}

TEST(ScreenScale, imagesShowTheirDoubledArtworkPixelForPixel)
{
    testing_support::DesignedForm1 w;
    forms::Screen screen(w.form);
    screen.setDevicePixelRatio(2.0);
    const QImage* artwork = ImageOf(w.ImgShokyu.picture(), 2.0);
    ASSERT_EQ(artwork->size(), QSize(140, 72));

    QImage expected = artwork->convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1.0);

    EXPECT_EQ(screen.image().copy(screen.toDevice(forms::ControlRect(w.ImgShokyu))), expected);
}

// The design's pictures as 32-bit images, as the decoders give them.
forms::Picture Uncompacted(const char* single, const char* doubled)
{
    return forms::MakePicture(QImage(QString::fromLatin1(single)), QImage(QString::fromLatin1(doubled)));
}

// The background and the stage images are kept in 24 bits; at every ratio the
// screen shows exactly what their 32-bit originals showed, whether drawn at
// their own size or resampled.
TEST(ScreenScale, compactPicturesShowTheSamePixelsAsTheir32BitOriginals)
{
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        testing_support::DesignedForm1 w;
        ASSERT_EQ(forms::ImageOf(w.form.picture)->format(), QImage::Format_RGB888);
        forms::Screen compact(w.form);
        compact.setDevicePixelRatio(ratio);
        const QImage shown = compact.image().copy();

        w.form.picture = Uncompacted(":/design/background.jpg", ":/design/background@2x.jpg");
        w.ImgShokyu.setPicture(Uncompacted(":/design/stage-beginner.bmp", ":/design/stage-beginner@2x.bmp"));
        forms::Screen original(w.form);
        original.setDevicePixelRatio(ratio);

        EXPECT_EQ(shown, original.image());
    }
}

struct BoxCase {
    qreal ratio;
    int firstDevicePixel;  // where the box's left side starts
    int deviceWidth;       // how wide its one logical pixel is
};

// The box around the board is one logical pixel wide, solid, and is drawn
// again at a new ratio, which also wipes what the blitter painted.
TEST(ScreenScale, boxStaysOneLogicalPixelSolidAcrossRatioChanges)
{
    for (const BoxCase c : {BoxCase{2.0, 38, 2}, BoxCase{1.5, 29, 1}, BoxCase{1.25, 24, 1}}) {
        SCOPED_TRACE(c.ratio);
        testing_support::DesignedForm1 w;
        forms::Screen screen(w.form);
        w.Pic1.hide();
        w.form.line(19, 52, 300, 333, 0x00000000, true);
        screen.flushDeferredRepaints();
        screen.image().fill(Qt::white);

        screen.setDevicePixelRatio(c.ratio);

        const int middle = screen.toDevice(QRect(0, 200, 1, 1)).top();
        const QImage& seen = screen.image();
        EXPECT_NE(seen.pixel(c.firstDevicePixel - 1, middle), qRgb(0, 0, 0));
        for (int x = c.firstDevicePixel; x < c.firstDevicePixel + c.deviceWidth; ++x)
            EXPECT_EQ(seen.pixel(x, middle), qRgb(0, 0, 0)) << x;
        EXPECT_NE(seen.pixel(c.firstDevicePixel + c.deviceWidth, middle), qRgb(0, 0, 0));
        EXPECT_EQ(seen.size(), screen.toDevice(QRect(0, 0, 634, 404)).size());
    }
}

// Rectangles that meet in logical pixels meet in device pixels, and the blitter's
// clip leaves out exactly the device pixels of the child windows.
TEST(ScreenScale, mappedRectanglesMeetAndTheClipFollowsTheChildWindows)
{
    for (const qreal ratio : {1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        testing_support::DesignedForm1 w;
        forms::Screen screen(w.form);
        screen.setDevicePixelRatio(ratio);
        for (int left = 17; left < 400; left += 70) {
            const QRect a = screen.toDevice(QRect(left, 52, 70, 70));
            const QRect b = screen.toDevice(QRect(left + 70, 52, 70, 70));
            EXPECT_EQ(a.right() + 1, b.left()) << left;
            EXPECT_LE(std::abs(a.width() - 70 * ratio), 1.0);
        }
        // What the blitter changed, in device pixels, is shown again by repainting a logical area covering it.
        for (const QRect device : {QRect(1, 1, 1, 1), QRect(37, 101, 3, 7), QRect(0, 0, 951, 606)}) {
            const QRect logical = screen.scale().toLogical(device);
            EXPECT_TRUE(screen.toDevice(logical).contains(device)) << device.x() << "," << device.y();
            EXPECT_LE(logical.width(), device.width() / ratio + 2);
        }
        const QRect board = screen.toDevice(forms::ControlRect(w.Pic1));
        const QRegion clip = screen.clipRegion();
        EXPECT_FALSE(clip.intersects(board));
        EXPECT_TRUE(clip.contains(board.topLeft() - QPoint(1, 0)));
        EXPECT_TRUE(clip.contains(board.bottomRight() + QPoint(1, 0)));
    }
}

}  // namespace
