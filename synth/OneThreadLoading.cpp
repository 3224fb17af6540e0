#include "synth/OneThreadLoading.h"

#include <dlfcn.h>

namespace synth {

void LoadOnThisThreadAlone()
{
    // Looked up rather than linked: the runtime is FluidSynth's, when it has one.
    using SetNumThreads = void (*)(int);
    static const auto setNumThreads = reinterpret_cast<SetNumThreads>(::dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    if (setNumThreads) setNumThreads(1);
}

}  // namespace synth
