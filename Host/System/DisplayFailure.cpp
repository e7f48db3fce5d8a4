#include "Host/System/DisplayFailure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Host/System/Quietly.h"

namespace GravenfoldGames::Host {

namespace {

constexpr int LineLength = 512;
constexpr rlim_t BytesPerMebibyte = 1 << 20;

/// The X library's handlers, with its display and its error event left opaque: they are only passed along.
using OnRequestError = int (*)(void* display, void* error);
using OnConnectionError = int (*)(void* display);

/// Formatted into a buffer of its own and written at once: this may run with no memory left to allocate.
template <class... Values>
[[noreturn]] void EndWith(const char* format, Values... values) {
    char line[LineLength];
    const int length = std::snprintf(line, sizeof line - 1, format, values...);
    if (length > 0) {
        // Ended by a line break even when it was cut short.
        const std::size_t size = std::min<std::size_t>(length, sizeof line - 2);
        line[size] = '\n';
        [[maybe_unused]] const ssize_t written = write(StandardErrorForTheUser(), line, size + 1);
    }
    // Not `exit`: what the libraries would tidy away at exit is in the state that they failed in.
    std::_Exit(DisplayFailureStatus);
}

/// A limit of memory makes a driver fail in ways that the display reports only as a refused request, so it is named.
int OnRefusedRequest(void*, void*) {
    char note[LineLength / 2] = "";
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        std::snprintf(note, sizeof note, ", with memory limited to %llu MiB (ulimit -v)",
                      static_cast<unsigned long long>(limit.rlim_cur / BytesPerMebibyte));
    }
    EndWith("error: The display refused a request of the window's%s.", note);
}

int OnLostConnection(void*) {
    const char* name = std::getenv("DISPLAY");
    EndWith("error: The connection to the display %s was lost.", name ? name : "");
}

}  // namespace

void EndInOneLineWhenTheDisplayFails() {
    // The copy of the X library that SDL uses, whether SDL is linked with it or loads it as it starts, kept loaded so
    // that the handlers hold however often SDL starts and stops. Without it there is no X display to fail.
    static void* const library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    if (auto set = reinterpret_cast<OnRequestError (*)(OnRequestError)>(dlsym(library, "XSetErrorHandler"))) {
        set(OnRefusedRequest);
    }
    if (auto set = reinterpret_cast<OnConnectionError (*)(OnConnectionError)>(dlsym(library, "XSetIOErrorHandler"))) {
        set(OnLostConnection);
    }
}

}  // namespace GravenfoldGames::Host
