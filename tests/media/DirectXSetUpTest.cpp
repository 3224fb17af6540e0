/*
 * Follows DirectXMedia through its set-up, the release of its drawing objects and the playing of
 * its jingles. InitDirectX has to run first; DxReady and Running become true only when it
 * succeeds. GraphicsRelease then drops the drawing objects in a fixed order, while the sound side
 * and the clipper stay. A jingle advances as the mixer is pulled, which the last test does by
 * hand.
 */
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "media/DataFileError.h"
#include "platform/directx/DirectDraw7.h"
#include "platform/directx/DirectDrawClipper.h"
#include "platform/directx/DirectSound.h"
#include "platform/directx/DirectSoundBuffer.h"
#include "platform/directx/DirectX7.h"
#include "tests/media/MediaFixture.h"

namespace {

// The description fields that the set-up test compares, gathered so that one EXPECT_EQ checks them
// together and prints them all when they differ.
struct Described {
    std::int32_t flags;
    std::int32_t caps;
    std::int32_t width;
    std::int32_t height;
    bool operator==(const Described&) const = default;
};

Described Describe(const dx::DDSURFACEDESC2& desc)
{
    return {desc.lFlags, desc.ddsCaps.lCaps, desc.lWidth, desc.lHeight};
}

// Has to stay in the namespace of Described, where GoogleTest finds it by argument-dependent
// lookup; without it a failure would print raw bytes.
std::ostream& operator<<(std::ostream& out, const Described& d)
{
    return out << "flags " << d.flags << ", caps " << d.caps << ", " << d.width << " x " << d.height;
}

using DirectXSetUp = media_testing::MediaFixture;

TEST_F(DirectXSetUp, makesEveryObjectAndEndsReadyAndRunning)
{
    media.InitDirectX();

    // Flag 1 marks only the caps as valid and 512 is DirectDraw's primary surface, which is asked
    // for without a size.
    EXPECT_EQ(Describe(media.PrimaryDesc), (Described{1, 512, 0, 0}));
    // Flags 7 mark caps, height and width as valid, and 64 is a plain off-screen surface. The size
    // is the one recorded in PicWidth and PicHeight.
    EXPECT_EQ(Describe(media.PictureDesc), (Described{7, 64, 280, 280}));
    EXPECT_EQ(Describe(media.ClearDesc1), (Described{7, 64, 161, 100}));
    EXPECT_EQ(Describe(media.ClearDesc2), (Described{7, 64, 161, 100}));
    EXPECT_EQ(s.PicWidth, 280);
    EXPECT_EQ(s.PicHeight, 280);
    EXPECT_EQ(media.DDraw->cooperativeWindow(), w.form.hWnd());
    EXPECT_TRUE(media.PrimarySurface->isPrimary());
    EXPECT_EQ(media.PrimarySurface->GetClipper(), media.Clipper);
    EXPECT_EQ(media.Clipper->GetHWnd(), w.form.hWnd());
    EXPECT_EQ(media.PictureSurface->size(), QSize(280, 280));
    EXPECT_EQ(media.DSound->cooperativeWindow(), w.form.hWnd());
    EXPECT_EQ(media.DSound->cooperativeLevel(), dx::DSSCL_NORMAL);
    for (std::size_t i = 0; i < media::kJingleCount; ++i) {
        EXPECT_EQ(media.SoundDescs[i].lFlags, dx::DSBCAPS_STATIC);
        EXPECT_NE(media.SoundBuffers[i], nullptr);
    }
    EXPECT_TRUE(media.DxReady);
    EXPECT_TRUE(shell.Running);
}

// A FIFO in a data file's place is a missing file: never read, so start-up
// does not hang on it.
TEST_F(DirectXSetUp, aMissingDataFileStopsTheSetUpWithAnErrorNamingTheFile)
{
    for (const bool fifo : {false, true}) {
        for (const char* file : {sys::datafiles::kDefaultPicture, sys::datafiles::kBeginnerClear1,
                                 sys::datafiles::kBeginnerClear2, sys::datafiles::kFailureJingle,
                                 sys::datafiles::kBeginnerFanfare, sys::datafiles::kGameClearFanfare}) {
            SCOPED_TRACE(std::string(file) + (fifo ? " as a FIFO" : ""));
            // A fresh folder for each round, so that the file under test is the only one missing.
            const media_testing::ProgramFolder program;
            program.remove(file);
            if (fifo) ASSERT_EQ(::mkfifo(program.path(file).c_str(), 0600), 0);
            // The set-up finds its files through AppPath, so each round needs its own shell state
            // and media object; the window, game state, screen and mixer are the fixture's.
            game::ShellState shellState;
            shellState.AppPath = program.appPath();
            media::DirectXMedia setUp(w, s, shellState, screen, mixer);

            try {
                setUp.InitDirectX();
                ADD_FAILURE() << "the set-up went through";
            } catch (const media::DataFileError& error) {
                EXPECT_EQ(error.path, program.path(file)) << error.what();
            }
            // Neither flag may be set early: whichever of the six files is missing, a set-up that
            // stopped midway leaves both false.
            EXPECT_FALSE(setUp.DxReady);
            EXPECT_FALSE(shellState.Running);
        }
    }
}

TEST_F(DirectXSetUp, graphicsReleaseDetachesTheClipperThenReleasesSurfacesDrawingObjectAndRootInThatOrder)
{
    media.InitDirectX();
    // The addresses are taken now because the release empties these pointers; afterwards they are
    // only compared.
    const std::vector<const void*> expected = {media.ClearSurface1.get(), media.ClearSurface2.get(),
                                               media.PictureSurface.get(), media.PrimarySurface.get(),
                                               media.DDraw.get(), media.Dx.get()};
    // A plain pointer, since a shared one held by the observer would keep the surface alive and
    // upset the release being traced.
    const dx::DirectDrawSurface7* primary = media.PrimarySurface.get();
    auto released = std::make_shared<std::vector<const void*>>();
    auto clipperOffFirst = std::make_shared<bool>(false);
    // Captures by value, with the results behind shared pointers, so the observer stays valid even
    // if it is called after this test's locals are gone.
    media.Dx->releaseTrace().setObserver([=](const void* object) {
        // Looked at on the first release only. The primary surface is fourth in the expected
        // order, so it still exists then and can be asked for its clipper.
        if (released->empty()) *clipperOffFirst = primary->GetClipper() == nullptr;
        released->push_back(object);
    });

    media.GraphicsRelease();

    EXPECT_TRUE(*clipperOffFirst);
    EXPECT_EQ(*released, expected);
    EXPECT_NE(media.Clipper, nullptr) << "the clipper, the sound object and the jingles go with the program";
    EXPECT_NE(media.DSound, nullptr);
    EXPECT_NE(media.SoundBuffers[0], nullptr);
    EXPECT_TRUE(media.DxReady);
    // DxReady is still true, so it does not tell that the surfaces are gone; drawing a frame must
    // nevertheless return normally.
    media.RenderFrame();
}

TEST_F(DirectXSetUp, eachJinglePlaysOnceForEachCallAndEnds)
{
    media.InitDirectX();
    std::vector<float> samples(4410 * audio::kChannels);
    for (int n = 0; n < media::kJingleCount; ++n) {
        SCOPED_TRACE(n);
        media.PlayJingle(n);

        // The jingles before this one were played to their end, so exactly one buffer may be
        // playing.
        for (int other = 0; other < media::kJingleCount; ++other)
            EXPECT_EQ(media.SoundBuffers[static_cast<std::size_t>(other)]->IsPlaying(), other == n);
        // At most 600 pulls of 4410 frames, or 2,646,000 frames, so a jingle that never ends fails
        // the check below instead of hanging the test.
        for (int pulls = 0; pulls < 600 && media.SoundBuffers[static_cast<std::size_t>(n)]->IsPlaying(); ++pulls)
            mixer.mix(samples.data(), 4410);
        EXPECT_FALSE(media.SoundBuffers[static_cast<std::size_t>(n)]->IsPlaying());
    }
}

}  // namespace
