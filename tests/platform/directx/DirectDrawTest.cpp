/*
 * Checks the DirectDraw objects around the blit: creating surfaces from descriptions and bitmap
 * files, refusing impossible requests, measuring pictures in himetric, and copying a picture
 * through device contexts. Refusals from creation calls arrive as DirectXError, while StretchBlt
 * reports them by returning false. Image files are written to a temporary folder that belongs to
 * the running test.
 */
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/directx/DirectXError.h"
#include "platform/directx/Gdi.h"
#include "platform/directx/PictureDisp.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/platform/directx/DirectDrawFixture.h"

namespace {

using directx_testing::Quadrants;
using directx_testing::Solid;

const QColor kQuarters[4] = {QColor(250, 0, 0), QColor(0, 250, 0), QColor(0, 0, 250), QColor(250, 250, 0)};

class DirectDrawObjects : public directx_testing::DirectDrawFixture {
protected:
    static dx::DDSURFACEDESC2 Offscreen(std::int32_t width, std::int32_t height)
    {
        dx::DDSURFACEDESC2 desc;
        desc.lFlags = dx::DDSD_CAPS | dx::DDSD_HEIGHT | dx::DDSD_WIDTH;
        desc.ddsCaps.lCaps = dx::DDSCAPS_OFFSCREENPLAIN;
        desc.lWidth = width;
        desc.lHeight = height;
        return desc;
    }

    QTemporaryDir folder;
};

TEST_F(DirectDrawObjects, createSurfaceFromFileTakesOnlyTheZeroSizesFromTheBitmap)
{
    const auto path = picture_files::WriteBytes(folder.filePath("frame.bmp"),
                                                picture_files::Encoded(Quadrants({40, 20}, kQuarters), "BMP"));
    struct Case {
        QSize asked;
        QSize made;
    };
    for (const Case& c : {Case{{0, 0}, {40, 20}}, Case{{0, 50}, {40, 50}}, Case{{80, 0}, {80, 20}},
                          Case{{80, 50}, {80, 50}}, Case{{20, 10}, {20, 10}}}) {
        SCOPED_TRACE(testing::Message() << c.asked.width() << "x" << c.asked.height());
        // Not const, because the call writes the sizes it settled on back into it: asking for 0 x
        // 50 with a 40 x 20 bitmap leaves 40 x 50 here.
        dx::DDSURFACEDESC2 desc = Offscreen(c.asked.width(), c.asked.height());

        const auto surface = ddraw->CreateSurfaceFromFile(path, desc);

        EXPECT_EQ(QSize(desc.lWidth, desc.lHeight), c.made);
        EXPECT_EQ(surface->size(), c.made);
        // The whole bitmap, stretched to fit: its corners land in the surface's corners.
        const QImage& pixels = surface->pixels();
        EXPECT_EQ(pixels.pixelColor(0, 0), kQuarters[0]);
        EXPECT_EQ(pixels.pixelColor(c.made.width() - 1, c.made.height() - 1), kQuarters[3]);
    }
}

TEST_F(DirectDrawObjects, createSurfaceFromFileNamesAFileItCannotReadAndLeavesTheDescriptionAlone)
{
    const auto path = folder.filePath("missing.bmp").toStdString();
    dx::DDSURFACEDESC2 desc = Offscreen(0, 0);

    try {
        ddraw->CreateSurfaceFromFile(path, desc);
        ADD_FAILURE() << "made a surface";
    } catch (const dx::DirectXError& error) {
        // The message must contain the path, so that whoever reads it learns which file failed.
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
    }
    // A failed call must not leave half-filled sizes behind; the zeros still mean "take it from
    // the bitmap" if the description is used again.
    EXPECT_EQ(QSize(desc.lWidth, desc.lHeight), QSize(0, 0));
}

TEST_F(DirectDrawObjects, refusesWhatItCannotMake)
{
    EXPECT_THROW(ddraw->CreateSurface(Offscreen(0, 10)), dx::DirectXError);
    EXPECT_THROW(ddraw->CreateSurface(Offscreen(-5, 10)), dx::DirectXError);
    EXPECT_THROW(ddraw->CreateSurface(Offscreen(70000, 10)), dx::DirectXError);
    EXPECT_THROW(ddraw->SetCooperativeLevel(w.form.hWnd(), 0x11), dx::DirectXError);
    EXPECT_THROW(directX.DirectDrawCreate("second display"), dx::DirectXError);
}

TEST_F(DirectDrawObjects, aPictureMeasuredInHimetricConvertsBackToItsExactPixelSize)
{
    for (int pixels : {1, 2, 3, 70, 282, 1023, 4000, 12000, 65535}) {
        SCOPED_TRACE(pixels);
        // The stored image is a single pixel and only the stated size is large, so 65535 x 65536
        // needs no memory to match. The height is one more than the width, which makes swapped
        // axes show up.
        const dx::PictureDisp picture(dx::Bitmap(Solid({1, 1}, Qt::white), QSize(pixels, pixels + 1)));

        // Himetric units are hundredths of a millimetre, so the way there and back involves
        // rounding. The error must stay below half a pixel even at the largest size, or
        // nearbyint() lands on a neighbouring number.
        EXPECT_EQ(std::nearbyint(w.form.himetricToPixelsX(static_cast<float>(picture.Width()))), pixels);
        EXPECT_EQ(std::nearbyint(w.form.himetricToPixelsY(static_cast<float>(picture.Height()))), pixels + 1);
    }
}

TEST_F(DirectDrawObjects, stretchBltCopiesTheSelectedPictureOntoTheSurface)
{
    const dx::PictureDisp picture(dx::Bitmap(Quadrants({40, 20}, kQuarters), {40, 20}));
    const auto surface = ddraw->CreateSurface(Offscreen(40, 50));
    auto memory = dx::CreateCompatibleDC(nullptr);
    // The memory context is the source of the copy: the picture selected into it supplies the
    // pixels that StretchBlt reads.
    dx::SelectObject(*memory, picture.Handle());
    auto target = surface->GetDC();

    EXPECT_FALSE(dx::StretchBlt(*target, 0, 0, 40, 50, *memory, 0, 0, 40, 20, 0x00EE0086)) << "only SRCCOPY";
    // The source is 40 columns wide, so a width of 41 reaches one column too far and the call must
    // refuse instead of clipping.
    EXPECT_FALSE(dx::StretchBlt(*target, 0, 0, 40, 50, *memory, 0, 0, 41, 20, dx::SRCCOPY)) << "beyond the picture";
    EXPECT_TRUE(dx::StretchBlt(*target, 0, 0, 40, 50, *memory, 0, 0, 40, 20, dx::SRCCOPY));
    // Both contexts are moved back and given up before the surface's pixels are examined; neither
    // may be used after this.
    surface->ReleaseDC(std::move(target));
    dx::DeleteDC(std::move(memory));

    EXPECT_EQ(surface->pixels().pixelColor(0, 0), kQuarters[0]);
    EXPECT_EQ(surface->pixels().pixelColor(39, 49), kQuarters[3]);
    EXPECT_EQ(surface->pixels().pixelColor(10, 12), kQuarters[0]) << "the top half stretched over 25 rows";
    // Twenty rows become fifty, 2.5 for each source row, so the lower quarters start at row 25 and
    // row 37 lies in the middle of them.
    EXPECT_EQ(surface->pixels().pixelColor(10, 37), kQuarters[2]);
}

}  // namespace
