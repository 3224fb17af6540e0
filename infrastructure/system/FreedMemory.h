#pragma once

namespace sys {

// Gives the allocator's free pages back to the system. Loading files leaves
// freed scratch behind that the allocator would otherwise keep for the rest
// of the run; called once a burst of loading is over.
void ReturnFreedMemory();

// Makes the allocator map every large block on its own, so that freeing one
// gives its pages straight back whenever and on whichever thread it is
// freed, such as a replaced sound font's samples. Set once; it holds for the whole process.
void ReturnLargeBlocksAtOnce();

}  // namespace sys
