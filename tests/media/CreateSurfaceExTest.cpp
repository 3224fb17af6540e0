/*
 * Checks how CreateSurfaceEx turns a picture, given as a file or an object, into a surface, and
 * what it writes back on the way: the flags and zero sizes of the description, and the picture's
 * own size in s.PicWidth and s.PicHeight. The test pictures have one colour above another, so a
 * pixel on either side of the middle shows how the picture was stretched. The failing cases fix
 * which of these values have already changed when the error is thrown.
 */
#include <gtest/gtest.h>

#include "platform/directx/DirectDraw7.h"
#include "platform/directx/DirectXError.h"
#include "platform/directx/PictureDisp.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/media/MediaFixture.h"

namespace {

using media_testing::kFrame2;

const QColor kTop(240, 10, 10);
const QColor kBottom(10, 10, 240);

QImage TopAndBottom(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBottom);
    QPainter(&image).fillRect(0, 0, size.width(), size.height() / 2, kTop);
    return image;
}

// Leaves lFlags alone, so flags found set afterwards come from the call under test. A size of 0
// asks for the picture's own.
dx::DDSURFACEDESC2 Asking(std::int32_t width, std::int32_t height)
{
    dx::DDSURFACEDESC2 desc;
    desc.ddsCaps.lCaps = dx::DDSCAPS_OFFSCREENPLAIN;
    desc.lWidth = width;
    desc.lHeight = height;
    return desc;
}

// The set-up has already run when a test begins, so DDraw exists and the recorded picture size is
// 280 by 280.
class CreateSurfaceEx : public media_testing::MediaFixture {
protected:
    CreateSurfaceEx() { media.InitDirectX(); }

    std::string picture(const QImage& image)
    {
        folder.writePicture("data\\picture.bmp", image);
        return folder.path("data\\picture.bmp");
    }
};

TEST_F(CreateSurfaceEx, fillsAZeroWidthFromThePictureAndKeepsAGivenHeight)
{
    dx::DDSURFACEDESC2 ddsd = Asking(0, 50);

    const auto surface = media.CreateSurfaceEx(*media.DDraw, picture(TopAndBottom({40, 20})), ddsd);

    // In DirectDraw's flags 7 is 1 + 2 + 4: caps, height and width are all valid.
    EXPECT_EQ(ddsd.lFlags, 7);
    EXPECT_EQ(QSize(ddsd.lWidth, ddsd.lHeight), QSize(40, 50));
    EXPECT_EQ(QSize(s.PicWidth, s.PicHeight), QSize(40, 20));
    EXPECT_EQ(surface->size(), QSize(40, 50));
    // The picture's 20 rows stretched over 50: the top half over the first 25.
    EXPECT_EQ(surface->pixels().pixelColor(20, 23), kTop);
    EXPECT_EQ(surface->pixels().pixelColor(20, 27), kBottom);
}

TEST_F(CreateSurfaceEx, takesAPictureObjectAsWellAsAFile)
{
    auto object = std::make_shared<dx::PictureDisp>(dx::Bitmap(TopAndBottom({30, 10}), {30, 10}));
    dx::DDSURFACEDESC2 ddsd = Asking(0, 0);

    const auto surface = media.CreateSurfaceEx(*media.DDraw, std::move(object), ddsd);

    EXPECT_EQ(QSize(s.PicWidth, s.PicHeight), QSize(30, 10));
    EXPECT_EQ(surface->size(), QSize(30, 10));
    EXPECT_EQ(surface->pixels().pixelColor(0, 0), kTop);
    EXPECT_EQ(surface->pixels().pixelColor(29, 9), kBottom);
}

TEST_F(CreateSurfaceEx, aFileThatIsNoPictureChangesNothing)
{
    const std::string path = folder.path("data\\words.jpg");
    picture_files::WriteBytes(QString::fromStdString(path), "no picture");
    dx::DDSURFACEDESC2 ddsd = Asking(0, 0);

    EXPECT_THROW(media.CreateSurfaceEx(*media.DDraw, path, ddsd), dx::DirectXError);

    // The picture is loaded before anything is written, so a failed load leaves the size from the
    // set-up and the caller's description untouched.
    EXPECT_EQ(QSize(s.PicWidth, s.PicHeight), QSize(280, 280));
    EXPECT_EQ(ddsd.lFlags, 0);
}

TEST_F(CreateSurfaceEx, aSurfaceThatCannotBeMadeLeavesTheNewPictureSizeRecorded)
{
    // Only 0 is replaced by the picture's size; -1 stays, and no surface can be made that wide.
    dx::DDSURFACEDESC2 ddsd = Asking(-1, 0);

    EXPECT_THROW(media.CreateSurfaceEx(*media.DDraw, picture(TopAndBottom({40, 20})), ddsd), dx::DirectXError);

    // The picture's size, the flags and the filled-in height are written before the surface is
    // made, and the failure does not take them back.
    EXPECT_EQ(QSize(s.PicWidth, s.PicHeight), QSize(40, 20));
    EXPECT_EQ(ddsd.lFlags, 7);
    EXPECT_EQ(ddsd.lHeight, 20);
}

TEST_F(CreateSurfaceEx, theClearFramesKeepTheirFirstSizesAcrossAReloadOfOtherSizedBitmaps)
{
    // The set-up already filled both descriptions with 161 by 100. They are no longer 0, so this
    // second load stretches its bitmaps to that size.
    folder.writePicture(sys::datafiles::kGameClear1, TopAndBottom({322, 200}));
    folder.writePicture(sys::datafiles::kGameClear2, media_testing::Solid({50, 30}, kFrame2));

    media.LoadClearFrames(folder.path(sys::datafiles::kGameClear1), folder.path(sys::datafiles::kGameClear2));

    EXPECT_EQ(QSize(media.ClearDesc1.lWidth, media.ClearDesc1.lHeight), QSize(161, 100));
    EXPECT_EQ(QSize(media.ClearDesc2.lWidth, media.ClearDesc2.lHeight), QSize(161, 100));
    EXPECT_EQ(media.ClearSurface1->size(), QSize(161, 100));
    EXPECT_EQ(media.ClearSurface2->size(), QSize(161, 100));
    EXPECT_EQ(media.ClearSurface1->pixels().pixelColor(80, 10), kTop) << "the bitmap stretched whole";
    // Row 90 of 100 comes from about row 180 of 200, in the lower half. Had the bitmap been
    // cropped, this would be its row 90, still in the upper colour.
    EXPECT_EQ(media.ClearSurface1->pixels().pixelColor(80, 90), kBottom);
    EXPECT_EQ(media.ClearSurface2->pixels().pixelColor(160, 99), kFrame2);
}

}  // namespace
