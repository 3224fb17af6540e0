#include <gtest/gtest.h>

#include "synth/FluidSettings.h"

// The synthesiser's settings are made on the loading thread while the
// window's thread opens (or fails to open) SDL's audio and closes it again:
// they must not reach into any audio driver, SDL's least of all.
namespace {

TEST(FluidSettings, probeNoAudioDriver)
{
    fluid_settings_t* settings = synth::NewFluidSettings();
    ASSERT_NE(settings, nullptr);
    for (const char* driverSetting : {"audio.sdl2.device", "audio.alsa.device", "audio.pulseaudio.server", "audio.jack.id"}) {
        SCOPED_TRACE(driverSetting);
        EXPECT_EQ(fluid_settings_get_type(settings, driverSetting), FLUID_NO_TYPE);
    }
    EXPECT_EQ(fluid_settings_get_type(settings, "synth.polyphony"), FLUID_INT_TYPE);
    delete_fluid_settings(settings);
}

}  // namespace
