#include "Host/System/NamedDisplay.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/Base/ScopeExit.h"

namespace GravenfoldGames::Host {

namespace {

/// An X display's TCP port is this plus its number.
constexpr int FirstXPort = 6000;

/// How long a host may take to take the call before it counts as silent, ms.
constexpr int ReplyBoundMs = 1000;

bool OutOfFiles(int error) {
    return error == EMFILE || error == ENFILE;
}

/// The better of two answers for the same display, on two of the ways that lead to it: one that got through wins.
DisplayAnswer EitherOf(DisplayAnswer a, DisplayAnswer b) {
    if (a == DisplayAnswer::Answered || b == DisplayAnswer::Answered) return DisplayAnswer::Answered;
    if (a == DisplayAnswer::NoFileToAsk || b == DisplayAnswer::NoFileToAsk) return DisplayAnswer::NoFileToAsk;
    return DisplayAnswer::Silent;
}

/// Whether one more file could be opened at all.
DisplayAnswer ARoomForASocket() {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return OutOfFiles(errno) ? DisplayAnswer::NoFileToAsk : DisplayAnswer::Silent;
    close(probe);
    return DisplayAnswer::Silent;
}

DisplayAnswer Call(int family, const sockaddr* address, socklen_t length) {
    const int line = socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (line < 0) return OutOfFiles(errno) ? DisplayAnswer::NoFileToAsk : DisplayAnswer::Silent;
    const ScopeExit hangUp([line] { close(line); });

    if (connect(line, address, length) == 0) return DisplayAnswer::Answered;
    // A local server whose queue of callers is full is there all the same.
    if (family == AF_UNIX && errno == EAGAIN) return DisplayAnswer::Answered;
    if (errno != EINPROGRESS) return DisplayAnswer::Silent;

    pollfd connected{.fd = line, .events = POLLOUT, .revents = 0};
    int error = 0;
    socklen_t size = sizeof error;
    if (poll(&connected, 1, ReplyBoundMs) != 1 || getsockopt(line, SOL_SOCKET, SO_ERROR, &error, &size) != 0 ||
        error != 0) {
        return DisplayAnswer::Silent;
    }
    return DisplayAnswer::Answered;
}

/// A local socket, by its path, or by the same name in the abstract namespace, which has no file.
DisplayAnswer CallAt(std::string_view path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t start = abstract ? 1 : 0;
    if (path.empty() || start + path.size() >= sizeof address.sun_path) return DisplayAnswer::Silent;
    path.copy(address.sun_path + start, path.size());
    // An abstract name is as long as it is given, and not ended by a zero.
    const auto length =
        static_cast<socklen_t>(abstract ? offsetof(sockaddr_un, sun_path) + start + path.size() : sizeof address);
    return Call(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

DisplayAnswer CallOverTcp(const std::string& host, int port) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    wanted.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        // Looking the host up reads files of its own; a host that could not be looked up for want of one might be
        // there.
        return ARoomForASocket();
    }
    const ScopeExit release([found] { freeaddrinfo(found); });
    DisplayAnswer answer = DisplayAnswer::Silent;
    for (const addrinfo* address = found; address && answer != DisplayAnswer::Answered; address = address->ai_next) {
        answer = EitherOf(answer, Call(address->ai_family, address->ai_addr, address->ai_addrlen));
    }
    return answer;
}

/// `[protocol/][host]:number[.screen]`, where a host that begins with a slash is the path of the server's socket.
DisplayAnswer CallX(std::string_view name) {
    std::string_view protocol;
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos && slash > 0) {
        protocol = name.substr(0, slash);
        name.remove_prefix(slash + 1);
    }
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos) return DisplayAnswer::Silent;
    std::string_view host = name.substr(0, colon);
    const std::string_view rest = name.substr(colon + 1);
    int number = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc{} || number < 0 || (end != rest.data() + rest.size() && *end != '.')) {
        return DisplayAnswer::Silent;
    }

    if (host.starts_with('/')) return CallAt(host, false);
    if (protocol == "unix" || host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        return EitherOf(CallAt(path, true), CallAt(path, false));
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return CallOverTcp(std::string(host), FirstXPort + number);
}

/// A name, or a path of its own, in the directory where the user's running programs keep their sockets.
DisplayAnswer CallWayland(std::string_view name) {
    if (name.starts_with('/')) return CallAt(name, false);
    const char* directory = std::getenv("XDG_RUNTIME_DIR");
    if (!directory || !*directory) return DisplayAnswer::Silent;
    return CallAt(std::string(directory) + "/" + std::string(name), false);
}

}  // namespace

std::vector<NamedDisplay> CallTheNamedDisplays() {
    // SDL takes the drivers that it is told to, and otherwise tries them all.
    std::string drivers = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    std::ranges::transform(drivers, drivers.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto tried = [&](std::string_view driver) {
        return drivers.empty() || drivers.find(driver) != std::string::npos;
    };

    std::vector<NamedDisplay> displays;
    if (const char* name = std::getenv("DISPLAY"); name && *name && tried("x11")) {
        displays.push_back({name, CallX(name)});
    }
    if (const char* name = std::getenv("WAYLAND_DISPLAY"); name && *name && tried("wayland")) {
        displays.push_back({name, CallWayland(name)});
    }
    return displays;
}

}  // namespace GravenfoldGames::Host
