#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "Platform/Base/ScopeExit.h"

namespace GravenfoldGames::Host {

/// Does something with standard error shut. Looking for a display or a sound card makes every driver that finds none
/// complain at length, where the user needs one line from us.
template <class Work>
auto Quietly(Work&& work) {
    const int original = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (original >= 0) dup2(nowhere, STDERR_FILENO);
    const ScopeExit restore([=] {
        dup2(original, STDERR_FILENO);
        close(original);
        close(nowhere);
    });
    return work();
}

}  // namespace GravenfoldGames::Host
