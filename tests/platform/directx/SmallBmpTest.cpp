/*
 * Checks the reader that opens small, plain 24-bit bitmaps without a decoder program, and the line
 * between those and files it must leave alone. Bmp() builds files byte by byte, so that a test can
 * vary one header property at a time. The results are compared with Qt's own BMP reader, and a
 * file that is not accepted must give an empty optional. The last test loads the game's own data
 * files through LoadPicture().
 */
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/directx/PictureLoading.h"
#include "platform/directx/SmallBmp.h"
#include "platform/system/DataFiles.h"
#include "platform/system/PlainFile.h"
#include "platform/system/ProgramFolder.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/DecoderSettingsForTest.h"

namespace {

// Appends the lowest count bytes of value, least significant first, as BMP headers store numbers:
// 1024 in four bytes becomes 0, 4, 0, 0.
void Put(QByteArray& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct BmpShape {
    int bits = 24;
    bool topDown = false;
    std::uint32_t infoBytes = 40;
    std::uint32_t gap = 0;  // bytes between the headers and the pixels
};

// An uncompressed BMP of `image`, shaped as asked.
QByteArray Bmp(const QImage& image, BmpShape shape = {})
{
    // Rows are rounded up to a multiple of four bytes: five pixels of 24 bits give (120 + 31) / 32
    // * 4 = 16, for 15 bytes of colour.
    const int rowBytes = (image.width() * shape.bits + 31) / 32 * 4;
    const std::uint32_t offset = 14 + shape.infoBytes + shape.gap;
    QByteArray bmp("BM");
    Put(bmp, offset + static_cast<std::uint32_t>(rowBytes * image.height()), 4);
    Put(bmp, 0, 4);
    Put(bmp, offset, 4);
    Put(bmp, shape.infoBytes, 4);
    Put(bmp, static_cast<std::uint32_t>(image.width()), 4);
    // A negative height is how a BMP says that its first stored row is the top one; the cast keeps
    // the bit pattern.
    Put(bmp, static_cast<std::uint32_t>(shape.topDown ? -image.height() : image.height()), 4);
    Put(bmp, 1, 2);
    Put(bmp, static_cast<std::uint32_t>(shape.bits), 2);
    // Sixteen bytes of the info header are written by now. The zeros fill the rest, 24 bytes for a
    // 40-byte header, and include the compression field, where 0 means none; the gap follows.
    bmp.append(QByteArray(static_cast<int>(shape.infoBytes) - 16 + static_cast<int>(shape.gap), '\0'));
    for (int i = 0; i < image.height(); ++i) {
        const int y = shape.topDown ? i : image.height() - 1 - i;
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // BMP stores blue first, then green, then red.
            row.append(static_cast<char>(qBlue(pixel))).append(static_cast<char>(qGreen(pixel)));
            row.append(static_cast<char>(qRed(pixel)));
            if (shape.bits == 32) row.append('\0');
        }
        bmp.append(row.leftJustified(rowBytes, '\0'));
    }
    return bmp;
}

// Every pixel different from its neighbours, so a row or channel out of place shows.
QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red moves by 37 for each column and green by 91 for each row, modulo 256. Both steps are
    // odd, so a value comes back only after 256 columns or rows.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y + 7) % 256));
    return image;
}

class SmallBmpTest : public ::testing::Test {
protected:
    std::optional<dx::Bitmap> read(const QByteArray& bytes)
    {
        const std::string path = picture_files::WriteBytes(folder.filePath("picture.bmp"), bytes);
        const sys::FileDescriptor file = sys::OpenPlainFile(path);
        std::optional<dx::Bitmap> bitmap = dx::ReadSmallBmp(file.get());
        // Seeking by 0 from the current position moves nothing and returns the position. It is
        // checked for accepted and refused files alike, because the same descriptor may be read
        // again from there.
        EXPECT_EQ(::lseek(file.get(), 0, SEEK_CUR), 0) << "the decoder must find the file at its start";
        return bitmap;
    }

    QTemporaryDir folder;
};

// What the game reads itself must be exactly what the general reader makes of it.
TEST_F(SmallBmpTest, readsPlain24BitBitmapsPixelForPixelAsQtDoes)
{
    struct Case {
        int width, height;
        BmpShape shape;
    };
    // The cases cover rows with and without padding, both row orders, and a side of exactly 1024,
    // the largest accepted. The last one has a gap, so its pixels start at 14 + 40 + 1024 = 1078.
    const Case cases[] = {
        {1, 1, {}}, {3, 2, {}}, {5, 7, {24, true}}, {400, 300, {}}, {1024, 3, {24, true}}, {2, 1024, {}},
        {6, 4, {24, false, 40, 1024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.shape.topDown ? " top-down" : ""));
        const QByteArray bytes = Bmp(Pattern(c.width, c.height), c.shape);

        const std::optional<dx::Bitmap> bitmap = read(bytes);

        // Stops the test here if there is no bitmap, since the lines below dereference the
        // optional.
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->size(), QSize(c.width, c.height));
        EXPECT_EQ(bitmap->pixels(), QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32));
    }
}

// Anything else is the decoder's, including every file that only looks like one.
TEST_F(SmallBmpTest, leavesEveryOtherFileToTheDecoder)
{
    const QImage small = Pattern(8, 6);
    QByteArray cutShort = Bmp(small);
    cutShort.chop(1);
    QByteArray offsetInsideHeader = Bmp(small);
    // The patched bytes are header fields, counted from the start of the file: 10 is the pixel
    // offset, normally 54 and here pointing into the headers, 26 the number of planes, and 30 the
    // compression.
    offsetInsideHeader[10] = 20;
    QByteArray twoPlanes = Bmp(small);
    twoPlanes[26] = 2;
    QByteArray compressed = Bmp(small);
    compressed[30] = 1;
    // A width or height of 1025 is one past the largest accepted size. The others differ in bit
    // depth, header length or format, or claim a size that is zero, negative or huge.
    const QByteArray others[] = {
        {},
        "BM",
        cutShort,
        offsetInsideHeader,
        twoPlanes,
        compressed,
        Bmp(small, {32}),
        Bmp(small, {24, false, 124}),
        Bmp(Pattern(1025, 2)),
        Bmp(Pattern(2, 1025), {24, true}),
        picture_files::BmpClaiming(20000, 11000),
        picture_files::BmpClaiming(0, 5),
        picture_files::BmpClaiming(-4, 5),
        picture_files::Encoded(small, "JPEG"),
        picture_files::Encoded(small.convertToFormat(QImage::Format_Indexed8), "BMP"),
    };
    int n = 0;
    for (const QByteArray& bytes : others) {
        SCOPED_TRACE(n++);
        EXPECT_FALSE(read(bytes));
    }
}

// Start-up reads the default picture and the clear frames with no decoder at all.
TEST(SmallBmpDataFiles, theGamesOwnBitmapsOpenWithoutStartingADecoder)
{
    QTemporaryDir folder;
    testing_support::DecoderSettingsForTest settings;
    // The script would leave a file named "started" behind; the check after the loop relies on
    // that to show that no decoder ran.
    settings.useScript(folder.filePath("decoder.sh"), "touch " + folder.filePath("started").toStdString());
    namespace files = sys::datafiles;
    for (const char* name : {files::kDefaultPicture, files::kBeginnerClear1, files::kBeginnerClear2,
                             files::kGameClear1, files::kGameClear2}) {
        SCOPED_TRACE(name);
        const std::string path = sys::DataPath(sys::WithTrailingSeparator(SORATOPI_BINARY_DIR), name);

        const dx::Bitmap bitmap = dx::LoadPicture(path);

        EXPECT_EQ(bitmap.pixels(), QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("started")));
}

}  // namespace
