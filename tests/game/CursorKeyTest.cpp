/*
 * Checks that M swaps the form's mouse icon during a carry, with real icon files in a temporary
 * folder. Each test writes the files it wants found, and the width of the resulting cursor tells
 * which one was loaded.
 */
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "game/Carrying.h"
#include "platform/forms/qt/PictureImages.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using game::OnKeyDown;
using game::OnMouseDown;

class CursorKeyTest : public GameFixture {
protected:
    CursorKeyTest()
    {
        QDir(folder.path()).mkpath("data");
        // Replaces the path GameFixture's constructor has already set, and like that one ends in a
        // slash.
        shell.AppPath = folder.path().toStdString() + "/";
    }

    // Distinct icons, so the test can tell which file became the cursor.
    void WriteIcon(const char* name, int size, QColor color)
    {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(color);
        ASSERT_TRUE(icon.save(folder.filePath(QString("data/") + name), "ICO"));
    }

    int CursorSize() const { return w.form.mouseIcon().width(); }

    static constexpr int kKeyM = 77;
    QTemporaryDir folder;
};

TEST_F(CursorKeyTest, MDuringACarryLoadsTheTwoCursorFilesInTurn)
{
    WriteIcon("ziguso.ico", 32, Qt::red);
    WriteIcon("tomei.ico", 16, Qt::transparent);
    // Without a carry M must load nothing, though both files are there.
    OnKeyDown(g, kKeyM);
    EXPECT_NE(CursorSize(), 32);
    EXPECT_FALSE(s.PieceIconOn);

    OnMouseDown(g, 320, 52);
    // The key code next to M must do nothing even during a carry.
    OnKeyDown(g, kKeyM + 1);
    EXPECT_FALSE(s.PieceIconOn);
    OnKeyDown(g, kKeyM);
    EXPECT_EQ(CursorSize(), 32);
    EXPECT_EQ(forms::ImageOf(w.form.mouseIcon())->pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(s.PieceIconOn);
    OnKeyDown(g, kKeyM);
    EXPECT_EQ(CursorSize(), 16);
    EXPECT_FALSE(s.PieceIconOn);
    EXPECT_TRUE(Carrying());
}

TEST_F(CursorKeyTest, AMissingCursorFileKeepsTheCurrentCursor)
{
    // Only the second file exists. The first M keeps the 24-pixel icon but still uses up its turn,
    // so the second M loads the 16-pixel one.
    WriteIcon("tomei.ico", 16, Qt::transparent);
    QImage current(24, 24, QImage::Format_ARGB32);
    current.fill(Qt::green);
    w.form.setMouseIcon(forms::MakePicture(current));
    OnMouseDown(g, 320, 52);
    const forms::Picture before = w.form.mouseIcon();
    OnKeyDown(g, kKeyM);
    EXPECT_EQ(forms::ImageOf(w.form.mouseIcon()), forms::ImageOf(before));
    OnKeyDown(g, kKeyM);
    EXPECT_EQ(CursorSize(), 16);
}

}  // namespace
}  // namespace gametest
