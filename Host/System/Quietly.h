#pragma once

#include <atomic>

#include <fcntl.h>
#include <unistd.h>

#include "Platform/Base/ScopeExit.h"

namespace GravenfoldGames::Host {

namespace Detail {
/// The user's standard error, kept aside while `Quietly` has shut it, or else -1. It is the whole process's, as the
/// standard error that it stands for is.
inline std::atomic<int> shutStandardError{-1};
}  // namespace Detail

/// Does something with standard error shut. Looking for a display or a sound card makes every driver that finds none
/// complain at length, where the user needs one line from us.
template <class Work>
auto Quietly(Work&& work) {
    const int original = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // Within another, the user's standard error is the one that the outer keeps.
    const int outer = Detail::shutStandardError;
    if (outer < 0) Detail::shutStandardError = original;
    if (original >= 0) dup2(nowhere, STDERR_FILENO);
    const ScopeExit restore([=] {
        dup2(original, STDERR_FILENO);
        Detail::shutStandardError = outer;
        close(original);
        close(nowhere);
    });
    return work();
}

/// Where the user reads standard error, also while `Quietly` has shut it: for the one line that must be read even then.
inline int StandardErrorForTheUser() {
    const int shut = Detail::shutStandardError;
    return shut >= 0 ? shut : STDERR_FILENO;
}

}  // namespace GravenfoldGames::Host
