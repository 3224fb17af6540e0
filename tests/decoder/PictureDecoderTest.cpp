#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "decoder/PictureDecoder.h"
#include "infrastructure/system/DataFiles.h"
#include "infrastructure/system/ProgramFolder.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/DecoderSettingsForTest.h"

namespace {

using namespace std::chrono_literals;
using picture_files::Encoded;

decoder::DecodedPicture DecodeApart(const std::string& path)
{
    return decoder::ReadPictureFile(path, decoder::Origin::Player);
}

// The processes this one has started and not yet reaped, running or ended.
std::vector<std::string> Children()
{
    std::vector<std::string> children;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream list(("/proc/self/task/" + task + "/children").toStdString());
        for (std::string pid; list >> pid;) children.push_back(pid);
    }
    return children;
}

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
            DecodeApart(path);
            ADD_FAILURE() << "decoded";
        } catch (const decoder::PictureError& error) {
            const std::string said = error.what();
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

    const decoder::DecodedPicture picture = DecodeApart(write("photo.jpg", Encoded(photo, "JPEG")));

    EXPECT_EQ(picture.size, QSize(3000, 1500));
    EXPECT_EQ(picture.pixels.size(), QSize(560, 280));
    EXPECT_EQ(picture.pixels.pixelColor(500, 200).green() / 10, 20);
}

TEST_F(PictureDecoderTest, passesOnTheDecodersReasonForRefusing)
{
    expectRefused(write("words.jpg", "only words"), "cannot be read as a picture");
    expectRefused(write("huge.bmp", picture_files::BmpClaiming(20000, 11000)), "too large");
}

// The promise holds for every format: up to 200 megapixels, also where the
// reader cannot decode at a reduced size and must hold the whole picture.
TEST_F(PictureDecoderTest, opensABitmapOfEightyMegapixels)
{
    const std::string path = write("big.bmp", picture_files::BmpClaiming(10000, 8000));
    // All black rows, left as a hole in the file: nothing to write.
    ASSERT_EQ(::truncate(path.c_str(), 54 + 10000LL * 3 * 8000), 0);

    const decoder::DecodedPicture picture = DecodeApart(path);

    EXPECT_EQ(picture.size, QSize(10000, 8000));
    EXPECT_EQ(picture.pixels.size(), QSize(560, 448));
}

TEST_F(PictureDecoderTest, neverReadsASpecialFileAndNeverStartsADecoderForOne)
{
    ASSERT_EQ(::mkfifo(folder.filePath("pipe.jpg").toLocal8Bit().constData(), 0600), 0);
    useDecoderScript(("touch " + folder.filePath("started").toStdString()).c_str());

    expectRefused(folder.filePath("pipe.jpg").toStdString(), "not a plain file");
    expectRefused(folder.filePath("none.jpg").toStdString(), "not a plain file");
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
    const Case cases[] = {
        {"exec sleep 30", "took too long"},
        {"while :; do :; done", "took too long"},
        {"cat > /dev/null; exec sleep 30", "took too long"},
        {"kill -SEGV $$", "decoder failed"},
        {"head -c 100000 /dev/urandom", "decoder failed"},
        {"exit 0", "decoder failed"},
    };
    settings->deadline = 300ms;
    settings->onFault = [](const std::string&) {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        useDecoderScript(c.script);
        int turns = 0;
        settings->whileWaiting = [&turns] { ++turns; };

        const auto start = std::chrono::steady_clock::now();
        expectRefused(picture, c.why);

        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        if (std::string(c.why) == "took too long") EXPECT_GE(turns, 5);
    }
}

TEST_F(PictureDecoderTest, aMissingDecoderIsNamed)
{
    settings->program = folder.filePath("no-decoder").toStdString();

    expectRefused(write("a.bmp", Encoded(QImage(4, 4, QImage::Format_RGB32), "BMP")), "no-decoder");
}

// What a decoder writes on its standard error is read: a sanitizer's report,
// or a crash, reaches the game's fault handler (which fails the test in the
// test suite) with the report, and the picture cannot be read.
TEST_F(PictureDecoderTest, aDecoderThatFaultsIsReportedWithWhatItWrote)
{
    const std::string picture = write("a.jpg", Encoded(QImage(8, 8, QImage::Format_RGB32), "JPEG"));
    const char* kReport = "==1==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x6020";
    struct Case {
        std::string script;
        bool faulted;
    };
    const Case cases[] = {
        {std::string("echo '") + kReport + "' >&2; kill -ABRT $$", true},
        {std::string("echo '") + kReport + "' >&2; exit 1", true},
        {"kill -SEGV $$", true},
        {"echo 'libpng warning: iCCP: known incorrect sRGB profile' >&2; exit 0", false},
        {"exec sleep 30", false},
    };
    settings->deadline = 300ms;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        useDecoderScript(c.script.c_str());
        std::vector<std::string> reports;
        settings->onFault = [&reports](const std::string& report) { reports.push_back(report); };

        expectRefused(picture, "");

        // A decoder that faulted before it took the picture is replaced, and reported too.
        ASSERT_EQ(!reports.empty(), c.faulted);
        for (const std::string& report : reports) {
            if (c.script.find("echo") != std::string::npos) EXPECT_NE(report.find(kReport), std::string::npos) << report;
        }
    }
}

// No decoder is left behind, ended or running: each is reaped as soon as it
// replies or is killed, and the one standing by for the dialog goes with it.
TEST_F(PictureDecoderTest, leavesNoDecoderProcessBehind)
{
    const std::string photo = write("photo.jpg", Encoded(QImage(64, 48, QImage::Format_RGB32), "JPEG"));

    DecodeApart(photo);
    EXPECT_TRUE(Children().empty());
    {
        const decoder::DecoderStandby standby;
        EXPECT_EQ(Children().size(), 1u);
    }
    EXPECT_TRUE(Children().empty());
    {
        const decoder::DecoderStandby standby;
        DecodeApart(photo);
        EXPECT_TRUE(Children().empty());
    }
    settings->deadline = 300ms;
    useDecoderScript("exec sleep 30");
    expectRefused(photo, "took too long");
    EXPECT_TRUE(Children().empty());
}

// The game's own pictures are read in the game by Qt's reader, as Qt reads
// them, with no decoder started.
TEST_F(PictureDecoderTest, readsTheGamesOwnPicturesWithoutADecoder)
{
    useDecoderScript(("touch " + folder.filePath("started")).toStdString().c_str());
    namespace files = sys::datafiles;
    for (const char* name : {files::kDefaultPicture, files::kBeginnerClear1, files::kBeginnerClear2,
                             files::kGameClear1, files::kGameClear2}) {
        SCOPED_TRACE(name);
        const std::string path = sys::DataPath(sys::WithTrailingSeparator(SORATOPI_BINARY_DIR), name);

        const decoder::DecodedPicture picture = decoder::ReadPictureFile(path, decoder::Origin::GameData);

        EXPECT_EQ(picture.pixels, QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("started")));
}

}  // namespace
