/*
 * Checks that pictures are decoded by a separate program and that whatever goes wrong there comes
 * back as a DirectXError within a time limit. Tests write a picture file, in some cases replace
 * the decoder with a shell script, and call DecodePictureApart(). The settings object carries the
 * program, the deadline and the callback run while waiting, so a test has to change it before
 * decoding.
 */
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/directx/DecoderLimits.h"
#include "platform/directx/DirectXError.h"
#include "platform/directx/PictureDecoder.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/DecoderSettingsForTest.h"

namespace {

using namespace std::chrono_literals;
using picture_files::Encoded;

class PictureDecoderTest : public ::testing::Test {
protected:
    std::string write(const char* name, const QByteArray& bytes)
    {
        return picture_files::WriteBytes(folder.filePath(QString::fromUtf8(name)), bytes);
    }

    // A stand-in decoder program: a shell script doing `body`.
    void useDecoderScript(const char* body) { settings.useScript(folder.filePath("decoder.sh"), body); }

    // Decodes `path`, expecting a refusal that names the file and says `why`.
    void expectRefused(const std::string& path, const std::string& why)
    {
        try {
            dx::DecodePictureApart(path);
            ADD_FAILURE() << "decoded";
        } catch (const dx::DirectXError& error) {
            const std::string said = error.what();
            // Searching backwards from position 0 can match only at the start, so this demands
            // that the message begins with the path.
            EXPECT_EQ(said.rfind(path, 0), 0u) << said;
            EXPECT_NE(said.find(why), std::string::npos) << said;
        }
    }

    QTemporaryDir folder;
    testing_support::DecoderSettingsForTest settings;
};

TEST_F(PictureDecoderTest, handsBackThePictureAtItsTrueSizeStoredAsTheGameKeepsIt)
{
    QImage photo(3000, 1500, QImage::Format_RGB32);
    photo.fill(QColor(10, 200, 30));

    const dx::Bitmap bitmap = dx::DecodePictureApart(write("photo.jpg", Encoded(photo, "JPEG")));

    EXPECT_EQ(bitmap.size(), QSize(3000, 1500));
    // The longer side is reduced to 1024 and the other follows in proportion: 1500 * 1024 / 3000 =
    // 512. The size reported above stays the full one.
    EXPECT_EQ(bitmap.pixels().size(), QSize(1024, 512));
    // Whole-number division accepts a green of 200 to 209, since JPEG need not return the exact
    // 200.
    EXPECT_EQ(bitmap.pixels().pixelColor(500, 200).green() / 10, 20);
}

TEST_F(PictureDecoderTest, passesOnTheDecodersReasonForRefusing)
{
    expectRefused(write("words.jpg", "only words"), "cannot be read as a picture");
    // The header claims 20000 x 11000, which is 220 megapixels and over the limit of 200.
    expectRefused(write("huge.bmp", picture_files::BmpClaiming(20000, 11000)), "too large");
}

// The promise holds for every format: up to 200 megapixels, also where the
// reader cannot decode at a reduced size and must hold the whole picture.
TEST_F(PictureDecoderTest, opensABitmapOfEightyMegapixels)
{
    const std::string path = write("big.bmp", picture_files::BmpClaiming(10000, 8000));
    // All black rows, left as a hole in the file: nothing to write.
    ASSERT_EQ(::truncate(path.c_str(), 54 + 10000LL * 3 * 8000), 0);

    const dx::Bitmap bitmap = dx::DecodePictureApart(path);

    EXPECT_EQ(bitmap.size(), QSize(10000, 8000));
    // 8000 * 1024 / 10000 = 819.2, stored as 819 rows.
    EXPECT_EQ(bitmap.pixels().size(), QSize(1024, 819));
}

TEST_F(PictureDecoderTest, neverReadsASpecialFileAndNeverStartsADecoderForOne)
{
    // Opening a pipe for reading normally blocks until somebody writes to it, so a loader that
    // simply opened this one could hang forever.
    ASSERT_EQ(::mkfifo(folder.filePath("pipe.jpg").toLocal8Bit().constData(), 0600), 0);
    useDecoderScript(("touch " + folder.filePath("started").toStdString()).c_str());

    expectRefused(folder.filePath("pipe.jpg").toStdString(), "not a plain file");
    expectRefused(folder.filePath("none.jpg").toStdString(), "not a plain file");
    // The script's only effect is to create this file, so its absence shows that the script did
    // not run.
    EXPECT_FALSE(QFile::exists(folder.filePath("started")));
}

// Whatever the decoder does, the game gets a refusal in time, and the window
// has its turns while it waits.
TEST_F(PictureDecoderTest, aDecoderThatHangsCrashesOrLiesIsAPictureThatCannotBeRead)
{
    const std::string picture = write("a.jpg", Encoded(QImage(8, 8, QImage::Format_RGB32), "JPEG"));
    struct Case {
        const char* script;
        const char* why;
    };
    // The hanging scripts sleep without reading, keep the processor busy, or take all the input
    // first and then sleep. The others die from a signal, write random bytes, or end successfully
    // with no output. With exec, sleep replaces the shell, so ending the decoder process ends the
    // sleep too.
    const Case cases[] = {
        {"exec sleep 30", "took too long"},
        {"while :; do :; done", "took too long"},
        {"cat > /dev/null; exec sleep 30", "took too long"},
        {"kill -SEGV $$", "decoder failed"},
        {"head -c 100000 /dev/urandom", "decoder failed"},
        {"exit 0", "decoder failed"},
    };
    // Far below the 30 seconds of the sleeping scripts and the 2 seconds allowed below, so a late
    // return means the deadline was not kept.
    settings->deadline = 300ms;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        useDecoderScript(c.script);
        int turns = 0;
        settings->whileWaiting = [&turns] { ++turns; };

        const auto start = std::chrono::steady_clock::now();
        expectRefused(picture, c.why);

        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        // Five turns in 300 ms is one every 60 ms on average. The failing scripts may end before a
        // single turn, so nothing is asked of them.
        if (std::string(c.why) == "took too long") EXPECT_GE(turns, 5);
    }
}

TEST_F(PictureDecoderTest, aMissingDecoderIsNamed)
{
    settings->program = folder.filePath("no-decoder").toStdString();

    expectRefused(write("a.bmp", Encoded(QImage(4, 4, QImage::Format_RGB32), "BMP")), "no-decoder");
}

}  // namespace
