/*
 * Runs the picture reader inside the test process on files written to a temporary folder, and
 * checks the true size, the stored size and the colours it gives back. The test pictures have
 * halves or quarters of plain colour, so a few sampled pixels show whether the picture is upright
 * and rightly scaled. Unusable files must end in a PictureError that names the path.
 */
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

#include "decoder/PictureDecoder.h"
#include "tests/fixtures/pictures/PictureFiles.h"

namespace {

using picture_files::Encoded;

// The reader as the game runs it on its own pictures; the decoder process
// runs the same reader on the player's (PictureDecoderTest.cpp).
decoder::DecodedPicture ReadHere(const std::string& path)
{
    return decoder::ReadPictureFile(path, decoder::Origin::GameData);
}

const QColor kLeft(200, 30, 30);
const QColor kRight(30, 30, 200);

// Left half one colour, right half another: shows both size and orientation.
QImage TwoHalves(int width, int height)
{
    // The whole image takes the right colour first, then the columns below width / 2 are painted
    // over: at width 40 those are columns 0 to 19.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kRight);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 2; ++x) image.setPixelColor(x, y, kLeft);
    }
    return image;
}

// JPEG and other lossy formats shift colours a little, so each channel may be off by up to 23. The
// two test colours are 170 apart in red and in blue, so no pixel can pass for both.
bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24
        && std::abs(a.blue() - b.blue()) < 24;
}

class PictureReaderTest : public ::testing::Test {
protected:
    std::string write(const char* name, const QByteArray& bytes)
    {
        return picture_files::WriteBytes(folder.filePath(QString::fromUtf8(name)), bytes);
    }

    // The folder is deleted with the fixture, and each test has its own, so file names can be used
    // again.
    QTemporaryDir folder;
};

struct Readable {
    const char* name;
    QByteArray bytes;
};

TEST_F(PictureReaderTest, readsEveryFormatAtItsTrueSize)
{
    const QImage picture = TwoHalves(40, 20);
    // The last two cases are about names: a suffix in capitals must do, and PNG data must be read
    // although the file is called .jpg.
    const Readable cases[] = {
        {"a.bmp", Encoded(picture, "BMP")},       {"a.jpg", Encoded(picture, "JPEG")},
        {"a.gif", picture_files::Gif(picture)},   {"a.png", Encoded(picture, "PNG")},
        {"a.webp", Encoded(picture, "WEBP", 100)}, {"a.tif", Encoded(picture, "TIFF")},
        {"PHOTO.JPG", Encoded(picture, "JPEG")},  {"png-named.jpg", Encoded(picture, "PNG")},
    };
    for (const Readable& file : cases) {
        SCOPED_TRACE(file.name);
        const decoder::DecodedPicture picture = ReadHere(write(file.name, file.bytes));
        EXPECT_EQ(picture.size, QSize(40, 20));
        EXPECT_EQ(picture.pixels.size(), QSize(40, 20));
        // Both samples lie well away from the border at column 20, where lossy compression mixes
        // the two colours.
        EXPECT_TRUE(Near(picture.pixels.pixelColor(5, 10), kLeft));
        EXPECT_TRUE(Near(picture.pixels.pixelColor(34, 10), kRight));
    }
}

TEST_F(PictureReaderTest, turnsAPhotoUprightAsItsOrientationSays)
{
    const auto path = write("phone.jpg", picture_files::WithQuarterTurnTag(Encoded(TwoHalves(40, 20), "JPEG")));

    const decoder::DecodedPicture picture = ReadHere(path);

    // A quarter turn clockwise brings the left half to the top.
    EXPECT_EQ(picture.size, QSize(20, 40));
    // Row 4 lies in the upper half of the turned picture and row 35 in the lower; the halves now
    // meet at row 20.
    EXPECT_TRUE(Near(picture.pixels.pixelColor(10, 4), kLeft));
    EXPECT_TRUE(Near(picture.pixels.pixelColor(10, 35), kRight));
}

TEST_F(PictureReaderTest, keepsTheTrueSizeOfABigPhotoButDecodesItSmall)
{
    struct Case {
        bool quarterTurn;
        QSize size;
        QSize stored;
    };
    // Scaled to a longer side of 560, the shorter one becomes 1500 * 560 / 3000 = 280. With the
    // turn tag both the true and the stored size are expected with their sides exchanged.
    const QByteArray photo = Encoded(TwoHalves(3000, 1500), "JPEG", 80);
    for (const Case& big : {Case{false, {3000, 1500}, {560, 280}}, Case{true, {1500, 3000}, {280, 560}}}) {
        SCOPED_TRACE(big.quarterTurn ? "turned" : "as taken");
        const auto path = write("big.jpg", big.quarterTurn ? picture_files::WithQuarterTurnTag(photo) : photo);

        const decoder::DecodedPicture picture = ReadHere(path);

        EXPECT_EQ(picture.size, big.size);
        EXPECT_EQ(picture.pixels.size(), big.stored);
        EXPECT_TRUE(Near(picture.pixels.pixelColor(20, 20), kLeft));
        // The same two corners serve both cases, since the turn moves the left half to the top:
        // here (540, 260) as taken and (260, 540) turned.
        const QPoint farCorner(big.stored.width() - 20, big.stored.height() - 20);
        EXPECT_TRUE(Near(picture.pixels.pixelColor(farCorner), kRight));
    }
}

TEST_F(PictureReaderTest, acceptsAJpegCutShortSinceWhatRemainsStillDecodes)
{
    const QByteArray jpeg = Encoded(TwoHalves(400, 200), "JPEG");

    const decoder::DecodedPicture picture = ReadHere(write("cut.jpg", jpeg.left(jpeg.size() / 2)));

    // Just the size is checked, because the rows lost with the second half of the file have no
    // certain colour.
    EXPECT_EQ(picture.size, QSize(400, 200));
}

TEST_F(PictureReaderTest, refusesWhatIsNoUsablePictureNamingTheFile)
{
    const QByteArray png = Encoded(TwoHalves(400, 200), "PNG");
    // A PNG cut in half is refused, unlike the JPEG above. The claimed 20000 by 11000 makes 220
    // million pixels, while 70000 by 10 makes 700,000, which a limit on the pixel count alone
    // would let through.
    const Readable cases[] = {
        {"empty.bmp", QByteArray()},
        {"garbage.jpg", QByteArray("this is no picture at all, only words")},
        {"text-named.gif", QByteArray("GIF? no: plain text")},
        {"cut.png", png.left(png.size() / 2)},
        {"more-pixels-than-allowed.bmp", picture_files::BmpClaiming(20000, 11000)},
        {"too-wide.bmp", picture_files::BmpClaiming(70000, 10)},
        {"more-than-a-decode-may-take.bmp", picture_files::BmpClaiming(12000, 12000)},
    };
    for (const Readable& file : cases) {
        SCOPED_TRACE(file.name);
        const std::string path = write(file.name, file.bytes);
        try {
            ReadHere(path);
            // Reached only when the reader threw nothing.
            ADD_FAILURE() << "read as a picture";
        } catch (const decoder::PictureError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

TEST_F(PictureReaderTest, refusesAMissingFileNamingIt)
{
    const std::string path = folder.filePath("none.bmp").toStdString();

    EXPECT_THROW(
        {
            try {
                ReadHere(path);
            } catch (const decoder::PictureError& error) {
                EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
                // Thrown again so that EXPECT_THROW still sees the exception after its message was
                // checked.
                throw;
            }
        },
        decoder::PictureError);
}

}  // namespace

namespace {

// A large bitmap is read upright and scaled down: its rows run from the
// bottom up in the file, or from the top down when its height is negative.
TEST_F(PictureReaderTest, readsALargeBitmapUprightAndScaledDown)
{
    QImage quarters(2048, 1024, QImage::Format_RGB32);
    const QColor colours[] = {QColor(200, 30, 30), QColor(30, 200, 30), QColor(30, 30, 200), QColor(220, 220, 20)};
    // The index is 0 and 1 for the upper quarters, 2 and 3 for the lower: x 1500, y 600 gives 1 *
    // 2 + 1 = 3, the lower right.
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 2048; ++x) quarters.setPixelColor(x, y, colours[(y / 512) * 2 + x / 1024]);
    const QByteArray bottomUp = Encoded(quarters, "BMP");
    // The encoder writes the bottom row first, so encoding the image upside down puts the true top
    // row first in the file. The height at byte 22 of the header is then made negative to say so,
    // and both files show the same picture.
    QByteArray topDown = Encoded(quarters.mirrored(false, true), "BMP");
    const std::int32_t negative = -1024;
    std::memcpy(topDown.data() + 22, &negative, 4);

    for (const auto& [name, bytes] : {std::pair{"bottom-up.bmp", bottomUp}, std::pair{"top-down.bmp", topDown}}) {
        SCOPED_TRACE(name);
        const decoder::DecodedPicture picture = ReadHere(write(name, bytes));

        EXPECT_EQ(picture.size, QSize(2048, 1024));
        ASSERT_EQ(picture.pixels.size(), QSize(560, 280));
        // The colours must match exactly: BMP loses nothing, and each sample lies deep inside its
        // quarter. One stored pixel covers about 3.66 of the original, so (100, 70) comes from
        // near (366, 256).
        EXPECT_EQ(picture.pixels.pixelColor(100, 70), colours[0]);
        EXPECT_EQ(picture.pixels.pixelColor(460, 70), colours[1]);
        EXPECT_EQ(picture.pixels.pixelColor(100, 210), colours[2]);
        EXPECT_EQ(picture.pixels.pixelColor(460, 210), colours[3]);
    }
}

}  // namespace
