#pragma once

#include <system_error>
#include <thread>
#include <utility>

namespace sys {

// A thread for `work`, or none (not joinable) when the system will not start
// one, as under a low process limit: what the thread serves then does not
// run, and the game goes on without it instead of aborting.
template <class Work>
std::jthread TryStartThread(Work&& work)
{
    try {
        return std::jthread(std::forward<Work>(work));
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace sys
