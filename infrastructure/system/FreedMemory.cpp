#include "infrastructure/system/FreedMemory.h"

#include <malloc.h>

namespace sys {

void ReturnFreedMemory()
{
    malloc_trim(0);
}

}  // namespace sys
