/*
 * Gives the DirectDraw tests a window, a screen and a clipped primary surface, plus flat-coloured
 * images to draw with. Construction runs from the window through the screen and DirectX object to
 * the primary surface, whose clipper is tied to the window's handle. Tests then turn images into
 * off-screen surfaces, blit them to the primary surface and read the outcome from the screen's
 * image.
 */
#pragma once

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

#include "infrastructure/audio/Mixer.h"
#include "platform/directx/Bitmap.h"
#include "platform/directx/DirectDraw7.h"
#include "platform/directx/DirectDrawClipper.h"
#include "platform/directx/DirectDrawSurface7.h"
#include "platform/directx/DirectX7.h"
#include "platform/forms/qt/Screen.h"
#include "tests/support/DesignedForm1.h"

namespace directx_testing {

// The designed window's screen, with its screen surface clipped to the window
// as the game sets it up, and off-screen surfaces made from images.
class DirectDrawFixture : public ::testing::Test {
protected:
    DirectDrawFixture()
    {
        dx::DDSURFACEDESC2 desc;
        desc.lFlags = dx::DDSD_CAPS;
        desc.ddsCaps.lCaps = dx::DDSCAPS_PRIMARYSURFACE;
        primary = ddraw->CreateSurface(desc);
        auto clipper = ddraw->CreateClipper(0);
        clipper->SetHWnd(w.form.hWnd());
        primary->SetClipper(clipper);
    }

    std::shared_ptr<dx::DirectDrawSurface7> surfaceShowing(const QImage& image, QSize size = {})
    {
        // Without a size the surface is as big as the image. With one, the image stands for a
        // picture of that size, and the surface is addressed in those pixels.
        if (size.isEmpty()) size = image.size();
        dx::DDSURFACEDESC2 desc;
        desc.lFlags = dx::DDSD_CAPS | dx::DDSD_HEIGHT | dx::DDSD_WIDTH;
        desc.ddsCaps.lCaps = dx::DDSCAPS_OFFSCREENPLAIN;
        desc.lWidth = size.width();
        desc.lHeight = size.height();
        auto surface = ddraw->CreateSurface(desc);
        surface->paint(dx::Bitmap(image, size));
        return surface;
    }

    QColor seen(int x, int y) const { return screen.image().pixelColor(x, y); }

    // The order of these members matters: each initialiser uses members declared above it, and
    // destruction runs the other way, so the window outlives the screen that refers to it.
    testing_support::DesignedForm1 w;
    forms::Screen screen{w.form};
    audio::Mixer mixer;
    dx::DirectX7 directX{screen, mixer};
    std::shared_ptr<dx::DirectDraw7> ddraw = directX.DirectDrawCreate("");
    std::shared_ptr<dx::DirectDrawSurface7> primary;
};

inline QImage Solid(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Four flat quarters: top-left, top-right, bottom-left, bottom-right.
inline QImage Quadrants(QSize size, const QColor (&colours)[4])
{
    QImage image(size, QImage::Format_RGB32);
    // For an odd size the right and bottom quarters take the extra pixel: a width of 5 splits into
    // 2 and 3. The four rectangles thus cover the whole uninitialised image.
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, halfWidth, halfHeight, colours[0]);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, colours[1]);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, colours[2]);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, colours[3]);
    return image;
}

}  // namespace directx_testing
