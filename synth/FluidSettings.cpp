#include "synth/FluidSettings.h"

#include <mutex>

namespace synth {

fluid_settings_t* NewFluidSettings()
{
    // FluidSynth asks that the choice be made once, before any settings exist.
    static std::once_flag driversChosen;
    std::call_once(driversChosen, [] {
        const char* none[] = {nullptr};
        fluid_audio_driver_register(none);
    });
    return new_fluid_settings();
}

}  // namespace synth
