#include "Host/System/DisplayFailure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Host/System/Quietly.h"

namespace GravenfoldGames::Host {

namespace {

constexpr int LineLength = 512;
constexpr rlim_t BytesPerMebibyte = 1 << 20;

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
template <std::size_t Size>
void NoteALimitOfMemory(char (&note)[Size]) {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    std::snprintf(note, Size, ", with memory limited to %llu MiB (ulimit -v)",
                  static_cast<unsigned long long>(limit.rlim_cur / BytesPerMebibyte));
}

int OnRefusedRequest(Display* display, XErrorEvent* error) {
    char reason[LineLength / 2] = "", note[LineLength / 4] = "";
    XGetErrorText(display, error->error_code, reason, sizeof reason);
    NoteALimitOfMemory(note);
    EndWith("error: The display refused a request of the window's: %s%s.", reason, note);
}

int OnLostConnection(Display* display) {
    EndWith("error: The connection to the display %s was lost.", DisplayString(display));
}

}  // namespace

void EndInOneLineWhenTheDisplayFails() {
    XSetErrorHandler(OnRefusedRequest);
    XSetIOErrorHandler(OnLostConnection);
}

}  // namespace GravenfoldGames::Host
