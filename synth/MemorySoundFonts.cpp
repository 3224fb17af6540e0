/*
 * Has FluidSynth read sound fonts from memory by giving its default loader file callbacks that
 * work on a span of bytes. A load registers its bytes under a fresh name and asks the synthesiser
 * for that name; Open then finds the span in the shared registry. Each open handle keeps a
 * position of its own until Close deletes it.
 */
#include "synth/MemorySoundFonts.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace synth {
namespace {

// The fonts being loaded, by the names the loader is asked to open. A name
// lives only while its font loads, so nothing else can reach its bytes.
std::mutex registryMutex;
std::map<std::string, std::span<const std::uint8_t>> registry;
std::atomic<unsigned> nextName{0};

struct OpenFont {
    std::span<const std::uint8_t> bytes;
    fluid_long_long_t at = 0;
};

void* Open(const char* name)
{
    std::lock_guard lock(registryMutex);
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : new OpenFont{found->second};
}

int Read(void* buffer, fluid_long_long_t count, void* handle)
{
    auto* font = static_cast<OpenFont*>(handle);
    const auto size = static_cast<fluid_long_long_t>(font->bytes.size());
    // Compared with what is left, as a sum could overflow: at byte 90 of 100, a count of 11 fails
    // and moves nothing.
    if (count < 0 || font->at > size || count > size - font->at) return FLUID_FAILED;
    std::memcpy(buffer, font->bytes.data() + font->at, static_cast<std::size_t>(count));
    font->at += count;
    return FLUID_OK;
}

int Seek(void* handle, fluid_long_long_t offset, int origin)
{
    auto* font = static_cast<OpenFont*>(handle);
    const auto size = static_cast<fluid_long_long_t>(font->bytes.size());
    const fluid_long_long_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? font->at : size;
    // The end itself is a valid target: with 100 bytes, SEEK_END takes offsets from -100 to 0.
    if (offset < -base || offset > size - base) return FLUID_FAILED;
    font->at = base + offset;
    return FLUID_OK;
}

fluid_long_long_t Tell(void* handle) { return static_cast<OpenFont*>(handle)->at; }

int Close(void* handle)
{
    delete static_cast<OpenFont*>(handle);
    return FLUID_OK;
}

}  // namespace

void AddMemorySoundFontLoader(fluid_synth_t* synth, fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (!loader) return;
    fluid_sfloader_set_callbacks(loader, Open, Read, Seek, Tell, Close);
    fluid_synth_add_sfloader(synth, loader);
}

int LoadMemorySoundFont(fluid_synth_t* synth, std::span<const std::uint8_t> font)
{
    // The counter keeps loads on different threads from sharing an entry.
    const std::string name = "memory sound font " + std::to_string(nextName.fetch_add(1));
    {
        std::lock_guard lock(registryMutex);
        registry.emplace(name, font);
    }
    // The lock must be released by now: Open takes the same mutex during this call.
    const int id = fluid_synth_sfload(synth, name.c_str(), 0);
    std::lock_guard lock(registryMutex);
    // Reached after a failed load too, so no entry outlives the caller's bytes.
    registry.erase(name);
    return id;
}

}  // namespace synth
