/*
 * Sums the sources into one output buffer under a lock shared with adding and removing. Finished
 * sources are skipped but stay listed until remove() is called, so a voice can sound again without
 * being added anew.
 */
#include "infrastructure/audio/Mixer.h"

#include <algorithm>

#include "infrastructure/audio/AudioFormat.h"

namespace audio {

void Mixer::add(std::shared_ptr<Source> source)
{
    std::lock_guard lock(mutex_);
    sources_.push_back(std::move(source));
}

void Mixer::remove(const Source& source)
{
    // The last reference is dropped outside the lock and off the output's thread.
    std::shared_ptr<Source> removed;
    {
        std::lock_guard lock(mutex_);
        const auto found = std::find_if(sources_.begin(), sources_.end(),
                                        [&](const auto& s) { return s.get() == &source; });
        if (found == sources_.end()) return;
        removed = std::move(*found);
        sources_.erase(found);
    }
}

bool Mixer::sounding()
{
    std::lock_guard lock(mutex_);
    return std::any_of(sources_.begin(), sources_.end(), [](const auto& s) { return !s->finished(); });
}

void Mixer::mix(float* out, int frames)
{
    const int samples = frames * kChannels;
    // Sources add to what the buffer holds, so it must start silent.
    std::fill(out, out + samples, 0.0f);
    {
        std::lock_guard lock(mutex_);
        for (const auto& source : sources_) {
            if (!source->finished()) source->render(out, frames);
        }
    }
    // Clipped only after the whole sum: 0.7 and 0.6 make 1.3, which becomes 1.
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace audio
