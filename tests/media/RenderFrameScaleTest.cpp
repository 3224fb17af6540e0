#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "game/BoardGeometry.h"
#include "platform/forms/qt/ControlRect.h"
#include "tests/media/MediaFixture.h"

// The drawing pass on a screen at a device pixel ratio above 1: pieces and
// frames are sampled from the picture's own pixels at the display's resolution.
namespace {

using media_testing::PieceColour;

// Every pixel its own grey: detail that only a sampling at full resolution keeps.
QImage FineNoise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int grey = static_cast<int>(random.bounded(256));
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return image;
}

double MeanDifference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return total / (a.width() * a.height());
}

class RenderFrameScaleFixture : public media_testing::MediaFixture {
protected:
    QRect devicePlaceOf(int piece) const { return screen.toDevice(forms::ControlRect(w.Pic2(piece))); }
    QImage pieceOnScreen(int piece) const { return screen.image().copy(devicePlaceOf(piece)); }
};

TEST_F(RenderFrameScaleFixture, trayPiecesShowThePicturesDetailAtTwiceTheRatio)
{
    const QImage picture = FineNoise({560, 560});
    folder.writePicture(sys::datafiles::kDefaultPicture, picture);
    screen.setDevicePixelRatio(2.0);
    startGame();
    media.RenderFrame();
    std::vector<QImage> doubled;
    for (int i = 0; i < media::kPieceCount; ++i) doubled.push_back(pieceOnScreen(i));

    screen.setDevicePixelRatio(1.0);
    media.RenderFrame();

    const auto sources = media::PieceSourceRects(s.PicWidth, s.PicHeight);
    for (int i = 0; i < media::kPieceCount; ++i) {
        SCOPED_TRACE(i);
        const dx::RECT& r = sources[static_cast<std::size_t>(i)];
        const QImage& atTwo = doubled[static_cast<std::size_t>(i)];
        ASSERT_EQ(atTwo.size(), forms::ControlRect(w.Pic2(i)).size() * 2);
        const QImage expected = picture.copy(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top)
                                    .scaled(atTwo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage singleDoubled = pieceOnScreen(i).scaled(atTwo.size());
        const double atTwoError = MeanDifference(atTwo, expected);
        const double singleError = MeanDifference(singleDoubled, expected);
        EXPECT_LT(atTwoError * 5, singleError) << atTwoError << " against " << singleError;
    }
}

// Pieces laid on their cells of the board meet edge to edge at any ratio: a
// row of device pixels across the board runs through the four pieces' colours
// in order, with nothing between them and none drawn twice as wide.
TEST_F(RenderFrameScaleFixture, piecesOnTheBoardMeetWithNoSeamOrOverlapAtFractionalRatios)
{
    for (const qreal ratio : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(ratio);
        screen.setDevicePixelRatio(ratio);
        if (!media.DxReady) startGame();
        w.Pic1.hide();
        for (int n = 0; n < media::kPieceCount; ++n) {
            const game::Point cell = game::CellOrigin(n, w.Pic1, s.CellWidth, s.CellHeight);
            w.Pic2(n).move(cell.x, cell.y);
        }
        screen.refresh();
        media.RenderFrame();

        const QRect cells = screen.toDevice(forms::ControlRect(w.Pic2(0)).united(forms::ControlRect(w.Pic2(15))));
        for (int row = 0; row < 4; ++row) {
            const int y = screen.toDevice(forms::ControlRect(w.Pic2(row * 4))).center().y();
            std::vector<int> runs;
            int piece = row * 4;
            for (int x = cells.left(); x <= cells.right(); ++x) {
                const QColor colour = screen.image().pixelColor(x, y);
                if (colour != PieceColour(piece)) {
                    ++piece;
                    ASSERT_LT(piece, row * 4 + 4) << "x " << x;
                    ASSERT_EQ(colour, PieceColour(piece)) << "x " << x;
                    runs.push_back(0);
                }
                if (runs.empty()) runs.push_back(0);
                ++runs.back();
            }
            ASSERT_EQ(runs.size(), 4u);
            for (std::size_t k = 0; k < runs.size(); ++k) {
                // Each piece shows whole: a neighbour drawn over it would shorten its run.
                EXPECT_EQ(runs[k], devicePlaceOf(row * 4 + static_cast<int>(k)).width()) << k;
                EXPECT_LE(std::abs(runs[k] - s.CellWidth * ratio), 1.0) << k;
            }
        }
    }
}

}  // namespace
