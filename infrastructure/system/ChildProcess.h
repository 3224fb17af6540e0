#pragma once

#include <sys/types.h>

#include <chrono>

namespace sys {

// Sets up a child just forked from the game to read files for it: it dies
// with the thread that forked it, and keeps open nothing of the game's (not
// its display connection, whose window would otherwise outlive the game
// while storage holds the child back): `in` and `out` become its standard
// input and output, the rest /dev/null or closed. Returns false when the
// parent is gone already. Only calls that are safe after a fork of a
// threaded process.
bool SetUpReadingChild(pid_t parent, int in, int out);

// Reaps a reading child that has been told to end (its pipe closed, or
// killed): waits for it up to `wait`, then kills it and leaves it to be
// reaped once its storage lets it go. Also reaps those left before.
void EndReadingChild(pid_t child, std::chrono::milliseconds wait);
// Reaps the children left to be reaped that have gone; returns how many are left.
int ReapLeftReadingChildren();

}  // namespace sys
