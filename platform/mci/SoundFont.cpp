/*
 * Finds a sound font by trying a fixed system path first and FluidSynth's default setting second,
 * accepting only a regular file.
 */
#include "platform/mci/SoundFont.h"

#include <filesystem>
#include <system_error>

#include "platform/mci/FluidSettings.h"

namespace mci {
namespace {

constexpr const char* kSystemSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

bool Exists(const std::string& path)
{
    std::error_code error;
    // With the error argument, a path that cannot be examined gives false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string SynthesiserDefault()
{
    fluid_settings_t* settings = NewFluidSettings();
    if (!settings) return {};
    std::string path;
    char* value = nullptr;
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &value) == FLUID_OK && value) {
        path = value;
        // The string from fluid_settings_dupstr belongs to the caller and is freed once copied.
        fluid_free(value);
    }
    delete_fluid_settings(settings);
    return path;
}

}  // namespace

std::string FindSoundFont()
{
    if (Exists(kSystemSoundFont)) return kSystemSoundFont;
    const std::string fallback = SynthesiserDefault();
    return Exists(fallback) ? fallback : std::string();
}

}  // namespace mci
