/*
 * Checks how a picture made from one or two images answers ImageOf at different display ratios,
 * and how a picture is loaded from disk. The first test hands MakePicture a callback that counts
 * its calls, so the moment and number of reads become visible. The second saves a drawn image
 * under misleading names and compares what LoadPicture gives back.
 */
#include "platform/forms/qt/PictureImages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

QImage Filled(QSize size, QRgb color)
{
    // RGB32 has no alpha, so 0xFF0000 and 0xFFFF0000 give the same opaque red.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

struct DoubledCase {
    const char* name;
    QSize doubledSize;
    bool shown;
};

// The doubled image is read once, on its first use above ratio 1, by any copy;
// one that is not twice the first image's size is never shown.
TEST(Picture, readsItsDoubledImageOnlyWhenFirstShown)
{
    const QSize single(3, 2);
    for (const DoubledCase& c : {DoubledCase{"twice the size", single * 2, true},
                                 DoubledCase{"the same size", single, false},
                                 DoubledCase{"no image", QSize(), false}}) {
        SCOPED_TRACE(c.name);
        int reads = 0;
        const forms::Picture picture = forms::MakePicture(Filled(single, 0xFF0000), [&] {
            ++reads;
            return c.doubledSize.isEmpty() ? QImage() : Filled(c.doubledSize, 0x00FF00);
        });
        // Copied before the callback has run: the read made through the copy must also serve the
        // original.
        const forms::Picture copy = picture;
        EXPECT_EQ(ImageOf(picture, 1.0), ImageOf(picture));
        EXPECT_EQ(reads, 0);

        const QImage* shown = ImageOf(copy, 2.0);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(ImageOf(picture, 1.5), shown);
        // Still one read when the callback gave no image or one of the wrong size: a failed
        // attempt is not repeated.
        EXPECT_EQ(reads, 1);
        if (c.shown) {
            EXPECT_EQ(shown->size(), single * 2);
            EXPECT_EQ(shown->devicePixelRatio(), 2.0);
        } else {
            EXPECT_EQ(shown, ImageOf(picture));
        }
    }
}

// The name's suffix is only a first guess: a file is read by what it holds.
TEST(Picture, readsAFileByItsContentWhateverItsSuffix)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage drawn = Filled(QSize(5, 4), 0xFF3366CC);
    const struct {
        const char* name;
        const char* format;
    } cases[] = {{"right.png", "PNG"}, {"png-named.ico", "PNG"}, {"bmp-named.jpg", "BMP"}, {"ico-named.bmp", "ICO"},
                 {"no-suffix", "PNG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(drawn.save(path, c.format));
        const forms::Picture picture = forms::LoadPicture(path.toStdString());
        ASSERT_NE(ImageOf(picture), nullptr);
        // Images of different formats compare unequal, so the decoder's format is first brought to
        // that of the drawing.
        EXPECT_EQ(ImageOf(picture)->convertToFormat(QImage::Format_RGB32), drawn);
    }
}

}  // namespace
