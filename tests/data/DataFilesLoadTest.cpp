/*
 * Loads the pictures, cursors, jingles, tune and help file from the program folder and checks that
 * each has the size, format, length or content expected of it. Paths come from one helper that
 * joins the build's folder and a data file's name, and most files then go through the loaders of
 * the program itself. The pictures set in the design are reached through a designed form instead
 * of by path. A file missing from the build folder therefore fails here, as does one of the wrong
 * size.
 */
#include <QImage>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/audio/WavLoader.h"
#include "infrastructure/system/DataFiles.h"
#include "infrastructure/system/ProgramFolder.h"
#include "platform/directx/PictureDisp.h"
#include "platform/forms/Form.h"
#include "platform/forms/qt/PictureImages.h"
#include "synth/MidiFile.h"
#include "tests/support/DesignedForm1.h"

// Every file the game reads, read by the game's own loaders from the program
// folder the build lays out, at the size or length the game needs.
namespace {

namespace files = sys::datafiles;

std::string ProgramFile(const char* name)
{
    return sys::DataPath(sys::WithTrailingSeparator(SORATOPI_BINARY_DIR), name);
}

struct PictureCase {
    const char* name;
    int width;
    int height;
};

TEST(DataFilesLoad, picturesLoadAtThePixelSizesTheGameNeeds)
{
    // The form is needed just for its conversion from HIMETRIC units to pixels.
    const forms::Form form(634, 404);
    for (const PictureCase& c : {PictureCase{files::kDefaultPicture, 400, 300},
                                 PictureCase{files::kBeginnerClear1, 322, 200},
                                 PictureCase{files::kBeginnerClear2, 322, 200}, PictureCase{files::kGameClear1, 322, 200},
                                 PictureCase{files::kGameClear2, 322, 200}}) {
        SCOPED_TRACE(c.name);
        const auto picture = dx::PictureDisp::FromFile(ProgramFile(c.name));
        // The picture gives its size in HIMETRIC, hundredths of a millimetre, so the way back to
        // pixels can leave a fraction; rounding to the nearest pixel keeps that from failing the
        // comparison.
        EXPECT_EQ(std::lround(form.himetricToPixelsX(static_cast<float>(picture->Width()))), c.width);
        EXPECT_EQ(std::lround(form.himetricToPixelsY(static_cast<float>(picture->Height()))), c.height);
    }
}

TEST(DataFilesLoad, cursorIconsAndDesignPicturesLoad)
{
    for (const char* cursor : {files::kVisibleCursor, files::kBlankCursor}) {
        const forms::Picture icon = forms::LoadPicture(ProgramFile(cursor));
        EXPECT_EQ(icon.width(), 32) << cursor;
        EXPECT_EQ(icon.height(), 32) << cursor;
    }
    testing_support::DesignedForm1 w;
    const std::vector<std::pair<const forms::Picture*, QSize>> design{
        {&w.form.picture, QSize(634, 404)},   {&w.form.icon, QSize(32, 32)},
        {&w.PicRogo.picture(), QSize(200, 43)}, {&w.ImgShokyu.picture(), QSize(70, 36)},
        {&w.ImgJokyu.picture(), QSize(70, 40)}, {&w.form.mouseIcon(), QSize(16, 16)}};
    for (const auto& [picture, size] : design) {
        // Checked before the size, so that a picture that did not load is told apart from one of
        // the wrong size.
        ASSERT_FALSE(picture->isNull());
        EXPECT_EQ(QSize(picture->width(), picture->height()), size);
    }
    // Converting to ARGB32 gives each pixel an alpha value whatever the stored format; a format
    // without alpha would come out opaque and fail the loop below.
    const QImage blank = forms::ImageOf(w.form.mouseIcon())->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x) ASSERT_EQ(qAlpha(blank.pixel(x, y)), 0) << "the blank pointer";
}

// Artwork drawn for displays at twice the pixel ratio comes with the design's
// pictures and the carrying cursor, twice their size.
TEST(DataFilesLoad, artworkHasItsDoubledImage)
{
    testing_support::DesignedForm1 w;
    const forms::Picture cursor = forms::LoadPicture(ProgramFile(files::kVisibleCursor));
    for (const forms::Picture* picture : std::initializer_list<const forms::Picture*>{&cursor, &w.form.picture, &w.form.icon, &w.PicRogo.picture(), &w.ImgShokyu.picture(), &w.ImgJokyu.picture()}) {
        const QImage* doubled = forms::ImageOf(*picture, 2.0);
        ASSERT_NE(doubled, nullptr);
        // QImage counts its size in device pixels, whatever its pixel ratio: the 32 by 32 icon
        // must have a 64 by 64 image here.
        EXPECT_EQ(doubled->size(), QSize(picture->width(), picture->height()) * 2);
        EXPECT_EQ(doubled->devicePixelRatio(), 2.0);
        // Compares pointers, not pixels: at ratio 1.0 the very image that is given by default must
        // come back.
        EXPECT_EQ(forms::ImageOf(*picture, 1.0), forms::ImageOf(*picture));
    }
}

struct JingleCase {
    const char* name;
    double shortest;
    double longest;
};

TEST(DataFilesLoad, jinglesAre16BitPcmAt44100HzOfTheirLengths)
{
    for (const JingleCase& c : {JingleCase{files::kFailureJingle, 1.0, 2.0},
                                JingleCase{files::kBeginnerFanfare, 1.5, 2.5},
                                JingleCase{files::kGameClearFanfare, 2.5, 3.5}}) {
        SCOPED_TRACE(c.name);
        const audio::PcmSound sound = audio::LoadWav(ProgramFile(c.name));
        EXPECT_EQ(sound.file.bitsPerSample, 16);
        EXPECT_FALSE(sound.file.floatingPoint);
        EXPECT_EQ(sound.file.sampleRate, 44100);
        // The cast comes before the division, which would otherwise risk dropping the fraction:
        // 66150 frames at 44100 a second are 1.5 seconds, not 1.
        const double seconds = static_cast<double>(sound.frames()) / audio::kSampleRate;
        EXPECT_GE(seconds, c.shortest);
        EXPECT_LE(seconds, c.longest);
    }
}

// Its length is checked in DataFilesTest, from the file itself.
TEST(DataFilesLoad, theDefaultTuneParsesAsASong)
{
    // Binary mode hands the parser the bytes unchanged.
    std::ifstream in(ProgramFile(files::kDefaultTune), std::ios::binary);
    ASSERT_TRUE(in);
    EXPECT_TRUE(synth::MidiFile::Parse({std::istreambuf_iterator<char>(in), {}}));
}

TEST(DataFilesLoad, theHelpFileLiesBesideTheProgram)
{
    std::ifstream help(ProgramFile(files::kHelpFile));
    const std::string text{std::istreambuf_iterator<char>(help), {}};
    // A file that cannot be opened gives an empty text, in which the anchor is not found, so this
    // one check also covers a missing file.
    EXPECT_NE(text.find("<a name=\"context-1\">"), std::string::npos);
}

}  // namespace
