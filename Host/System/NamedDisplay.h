#pragma once

#include <string>
#include <vector>

namespace GravenfoldGames::Host {

/// How a display server took a call on the socket where it would listen.
enum class DisplayAnswer {
    Answered,     ///< something listens there
    Silent,       ///< nothing does, or the name leads nowhere
    NoFileToAsk,  ///< the call could not be made, for the limit of open files left no room for its socket
};

struct NamedDisplay {
    std::string name;  ///< as the environment gives it
    DisplayAnswer answer = DisplayAnswer::Silent;
};

/// The displays that the environment names (`DISPLAY`, `WAYLAND_DISPLAY`) for the drivers that SDL may use, each
/// called on just now: an X display `:N` on its local sockets, `host:N` on TCP port 6000 + N, and a Wayland display on
/// its socket in `XDG_RUNTIME_DIR`. It tells only whether a server is there, not whether it would let a window in, and
/// takes a moment at most for a host that does not reply.
std::vector<NamedDisplay> CallTheNamedDisplays();

}  // namespace GravenfoldGames::Host
