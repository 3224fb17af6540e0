/*
 * Builds one list of paths by appending each source in turn, so the order of the appends is the
 * order of preference; a path named by two sources stays in twice.
 */
#include "synth/SoundFont.h"

#include <cstdlib>
#include <string_view>

#include "synth/FluidSettings.h"

namespace synth {
namespace {

constexpr const char* kSystemSoundFonts[] = {"/usr/share/sounds/sf2/default-GM.sf2",
                                             "/usr/share/sounds/sf3/default-GM.sf3"};

std::string SynthesiserDefault()
{
    fluid_settings_t* settings = NewFluidSettings();
    if (!settings) return {};
    std::string path;
    char* value = nullptr;
    // The string handed back is the caller's own copy, so it goes into `path` and is then released
    // with fluid_free.
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &value) == FLUID_OK && value) {
        path = value;
        fluid_free(value);
    }
    delete_fluid_settings(settings);
    return path;
}

void AddPathList(std::string_view list, std::vector<std::string>& into)
{
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        const std::string_view path = list.substr(0, end);
        if (!path.empty()) into.emplace_back(path);
        // Without the npos case, end + 1 would wrap to 0 and the last path repeat forever; "a;;b"
        // gives a and b.
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
}

}  // namespace

std::vector<std::string> SoundFontCandidates(const std::string& chosen)
{
    std::vector<std::string> candidates;
    if (!chosen.empty()) candidates.push_back(chosen);
    if (const char* list = std::getenv("SDL_SOUNDFONTS")) AddPathList(list, candidates);
    candidates.insert(candidates.end(), std::begin(kSystemSoundFonts), std::end(kSystemSoundFonts));
    const std::string fallback = SynthesiserDefault();
    if (!fallback.empty()) candidates.push_back(fallback);
    return candidates;
}

}  // namespace synth
