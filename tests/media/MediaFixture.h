#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "game/Board.h"
#include "game/GameState.h"
#include "infrastructure/audio/Mixer.h"
#include "infrastructure/system/DataFiles.h"
#include "infrastructure/system/ProgramFolder.h"
#include "media/DirectXMedia.h"
#include "media/PieceSourceRects.h"
#include "platform/directx/DirectDrawSurface7.h"
#include "platform/forms/qt/Screen.h"
#include "tests/support/DesignedForm1.h"

namespace media_testing {

// Flat colours the window itself never shows.
inline QColor PieceColour(int piece) { return QColor(QColor::fromHsv(piece * 22, 255, 90 + piece * 10).rgb()); }
inline const QColor kFrame1(255, 0, 128);
inline const QColor kFrame2(0, 128, 255);

// A picture whose pieces are flat colours, cut exactly where the drawing pass cuts them.
inline QImage PiecesPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const auto rects = media::PieceSourceRects(size.width(), size.height());
    for (int i = 0; i < media::kPieceCount; ++i) {
        const dx::RECT& r = rects[static_cast<std::size_t>(i)];
        painter.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), PieceColour(i));
    }
    return image;
}

inline QImage Solid(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A program folder of its own with every data file the set-up reads: a
// 280 × 280 picture of flat pieces, two flat 161 × 100 frames and the jingles.
class ProgramFolder {
public:
    ProgramFolder()
    {
        QDir(folder_.path()).mkpath("data");
        writePicture(sys::datafiles::kDefaultPicture, PiecesPicture({280, 280}));
        writePicture(sys::datafiles::kBeginnerClear1, Solid({161, 100}, kFrame1));
        writePicture(sys::datafiles::kBeginnerClear2, Solid({161, 100}, kFrame2));
        for (const char* jingle : {sys::datafiles::kFailureJingle, sys::datafiles::kBeginnerFanfare,
                                   sys::datafiles::kGameClearFanfare}) {
            QFile::copy(QString::fromStdString(sys::DataPath(SORATOPI_SOURCE_DIR "/", jingle)),
                        QString::fromStdString(path(jingle)));
        }
    }

    std::string appPath() const { return sys::WithTrailingSeparator(folder_.path().toStdString()); }
    std::string path(const char* dataName) const { return sys::DataPath(appPath(), dataName); }
    void writePicture(const char* dataName, const QImage& image) const
    {
        image.save(QString::fromStdString(path(dataName)), "BMP");
    }
    void remove(const char* dataName) const { QFile::remove(QString::fromStdString(path(dataName))); }

private:
    QTemporaryDir folder_;
};

// The designed window on its screen, with the media side over a program
// folder of its own.
class MediaFixture : public ::testing::Test {
protected:
    MediaFixture() { shell.AppPath = folder.appPath(); }

    // The set-up and the board set-up, as start-up runs them, with every piece shown.
    void startGame()
    {
        media.InitDirectX();
        game::SetupBoard(w, s);
        s.PieceShown.fill(true);
    }

    QColor seen(int x, int y) const { return screen.image().pixelColor(x, y); }
    QColor seen(QPoint point) const { return screen.image().pixelColor(point); }
    static QPoint CentreOf(const forms::Control& control)
    {
        return QPoint(static_cast<int>(control.left() + control.width() / 2),
                      static_cast<int>(control.top() + control.height() / 2));
    }

    testing_support::DesignedForm1 w;
    game::GameState s;
    game::ShellState shell;
    forms::Screen screen{w.form};
    audio::Mixer mixer;
    ProgramFolder folder;
    media::DirectXMedia media{w, s, shell, screen, mixer};
};

}  // namespace media_testing
