#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "game/Texts.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/DecoderSettingsForTest.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using testing_support::GameSession;

// Drops `urls` on the window as a file manager does.
void Drop(GameSession& session, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QWidget& window = session.game().view();
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
}

QList<QUrl> Local(std::initializer_list<QString> paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths) urls += QUrl::fromLocalFile(path);
    return urls;
}

class DropFileOnWindow : public ::testing::Test {
protected:
    void SetUp() override { session.w().form.dialogs() = &dialogs; }

    std::string write(const QString& name, const QImage& image, const char* format)
    {
        return picture_files::WriteBytes(folder.filePath(name), picture_files::Encoded(image, format));
    }

    QTemporaryDir folder;
    testing_support::DecoderSettingsForTest settings;
    GameSession session;
    testing_support::ScriptedDialogs dialogs;
};

// A picture dropped on the window starts the game over with it, as
// 別の絵で最初から does, whatever the letter case of its name; a MIDI file
// becomes the chosen song, as 曲の選択 does. No dialog is shown.
TEST_F(DropFileOnWindow, aPictureStartsTheGameOverAndASongBecomesTheChosenOne)
{
    write(QStringLiteral("KITTEN.PNG"), QImage(300, 150, QImage::Format_RGB32), "PNG");
    write(QStringLiteral("sunset.jpeg"), QImage(200, 120, QImage::Format_RGB32), "JPEG");
    const std::string song = folder.filePath(QStringLiteral("tune.MID")).toStdString();
    testsupport::WriteFile(song, testsupport::ShortSong());
    session.thenDo([&] {
        session.s().PieceShown.fill(false);
        Drop(session, Local({folder.filePath(QStringLiteral("KITTEN.PNG"))}));
        EXPECT_EQ(session.s().PicWidth, 300);
        EXPECT_TRUE(std::all_of(session.s().PieceShown.begin(), session.s().PieceShown.end(), [](bool b) { return b; }));
        Drop(session, Local({folder.filePath(QStringLiteral("sunset.jpeg"))}));
        EXPECT_EQ(session.s().PicWidth, 200);
        Drop(session, Local({QString::fromStdString(song)}));
        EXPECT_EQ(session.game().musicState().BgmFile, song);
    });
    session.run();
    EXPECT_TRUE(dialogs.openRequests.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// A file named as a picture that is none gives the game's one message, and
// the picture before stays, as when it is chosen in the dialog.
TEST_F(DropFileOnWindow, aFileThatIsNoPictureGivesTheMessageAndKeepsThePicture)
{
    const std::string fake = folder.filePath(QStringLiteral("broken.jpg")).toStdString();
    testsupport::WriteFile(fake, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    int widthBefore = 0;
    session.thenDo([&] {
        widthBefore = session.s().PicWidth;
        Drop(session, Local({QString::fromStdString(fake)}));
        EXPECT_EQ(session.s().PicWidth, widthBefore);
        EXPECT_TRUE(session.game().shellState().Running);
    });
    session.run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, game::Translated(game::texts::kPictureUnreadable));
}

// Several files, a folder, a remote address, a file of another kind, or a
// drop while a dialog is up or a picture is being opened: nothing happens
// and nothing is said.
TEST_F(DropFileOnWindow, ignoresEveryOtherDropInSilence)
{
    const QString picture = QString::fromStdString(write(QStringLiteral("a.png"), QImage(300, 150, QImage::Format_RGB32), "PNG"));
    const QString other = QString::fromStdString(write(QStringLiteral("b.png"), QImage(280, 140, QImage::Format_RGB32), "PNG"));
    QDir(folder.path()).mkdir(QStringLiteral("photos.png"));
    testsupport::WriteFile(folder.filePath(QStringLiteral("notes.txt")).toStdString(), {'h', 'i'});
    const QList<QList<QUrl>> drops = {
        Local({picture, other}),
        Local({folder.filePath(QStringLiteral("photos.png"))}),
        {QUrl(QStringLiteral("https://example.com/a.png"))},
        Local({folder.filePath(QStringLiteral("notes.txt"))}),
        Local({folder.filePath(QStringLiteral("missing.png"))}),
    };
    session.thenDo([&] {
        const int width = session.s().PicWidth;
        const std::string song = session.game().musicState().BgmFile;
        for (const QList<QUrl>& urls : drops) Drop(session, urls);
        session.game().shellState().Running = false;
        Drop(session, Local({picture}));
        session.game().shellState().Running = true;
        QDialog dialog(&session.game().view());
        dialog.setModal(true);
        dialog.show();
        Drop(session, Local({picture}));
        dialog.hide();
        EXPECT_EQ(session.s().PicWidth, width);
        EXPECT_EQ(session.game().musicState().BgmFile, song);
    });
    session.run();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.openRequests.empty());
}

}  // namespace
