#include "Host/System/Window.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "Host/System/DisplayFailure.h"
#include "Host/System/HostError.h"
#include "Host/System/Quietly.h"
#include "Platform/Base/Printable.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps graphics drivers loaded to the end. What their globals point to would look leaked once they were gone, and
/// could not even be suppressed by name.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

/// On X11, SDL talks to the desktop through this library, which never frees one of its buffers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace GravenfoldGames::Host {

namespace {

constexpr int UsualRefreshHz = 60;

/// The files that reaching a display, loading its driver and opening a window keep open at once, with room to spare.
/// With fewer free, a display that is there fails SDL as if it were not. Too many would blame the limit for a refusal
/// of the display's.
constexpr int FilesForAWindow = 8;

/// SDL falls back to a driver that shows nothing when it finds no display.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && !(wanted && *wanted);
}

/// The display that the environment names for a driver that SDL tries, or nothing.
std::optional<std::string> NamedDisplay() {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    const std::string_view drivers = wanted ? wanted : "";
    for (const auto& [driver, variable] : {std::pair{"x11", "DISPLAY"}, std::pair{"wayland", "WAYLAND_DISPLAY"}}) {
        const char* name = SDL_getenv(variable);
        if (name && *name && (drivers.empty() || drivers.find(driver) != std::string_view::npos)) return name;
    }
    return std::nullopt;
}

/// The limit of open files when so few more could be opened that a window would fail for want of them, or nothing.
std::optional<rlim_t> TooLowALimitOfOpenFiles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::nullopt;
    int unused = 0;
    for (rlim_t file = 0; file < limit.rlim_cur && unused < FilesForAWindow; ++file) {
        if (fcntl(static_cast<int>(file), F_GETFD) == -1 && errno == EBADF) ++unused;
    }
    if (unused >= FilesForAWindow) return std::nullopt;
    return limit.rlim_cur;
}

/// Why SDL opened no window, from what it said, the display that the environment names and the files left to open.
std::string WhyThereIsNoWindow(const std::string& reason, const std::string& noDisplayAdvice) {
    const std::optional<std::string> display = NamedDisplay();
    if (!display) return "There is no display to open a window on. " + noDisplayAdvice;
    if (const std::optional<rlim_t> limit = TooLowALimitOfOpenFiles()) {
        return fmt::format("The display {} cannot be reached under so low a limit of open files: {} (ulimit -n).",
                           Printable(*display), *limit);
    }
    return fmt::format("A window cannot be opened on the display {}{}. {}", Printable(*display),
                       reason.empty() ? "" : ": " + Printable(reason), noDisplayAdvice);
}

/// The part of a display that panels and docks leave to windows, in points: all of it where the desktop tells of none.
std::optional<SDL_Rect> FreePartOf(int display) {
    SDL_Rect free{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &free) != 0 || free.w <= 0 || free.h <= 0) {
        return std::nullopt;
    }
    return free;
}

/// What the window manager draws around a window. Nothing where it does not tell.
WindowFrame FrameOf(SDL_Window* window) {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    return frame;
}

/// The display that a window opens on when it is centred on none in particular.
constexpr int DisplayOfACentredWindow = 0;

}  // namespace

Window::Video::Video(const std::string& noDisplayAdvice) {
    // SDL leaves an ignored signal alone, and a shell script starts its background jobs with this one ignored.
    std::signal(SIGINT, SIG_DFL);
    EndInOneLineWhenTheDisplayFails();

    const bool failed = Quietly([] { return SDL_Init(SDL_INIT_VIDEO); }) != 0;
    if (failed || FellBackToNoDisplay()) {
        // After a fall back, what SDL said last was about a driver that it passed over.
        const std::string reason = failed ? SDL_GetError() : "";
        SDL_Quit();
        throw HostError(WhyThereIsNoWindow(reason, noDisplayAdvice));
    }
}

Window::Window(const Settings& settings) : video(settings.noDisplayAdvice) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);    // the scene is drawn elsewhere and copied in
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // where the copy need not smooth edges

    // Its frame is known only once it is shown, so it is made hidden at a size that fits without one.
    glm::ivec2 size = settings.size;
    if (const std::optional<SDL_Rect> free = FreePartOf(DisplayOfACentredWindow)) {
        size = LargestOfShapeWithin(size, {free->w, free->h});
    }
    Quietly([&] {
        window.reset(
            SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
    });
    if (!context) throw HostError(fmt::format("Cannot open a window with OpenGL ES 3: {}", SDL_GetError()));

    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window.get());
    FitOnTheDisplay(settings.size);
}

void Window::FitOnTheDisplay(glm::ivec2 asked) {
    const std::optional<SDL_Rect> free = FreePartOf(SDL_GetWindowDisplayIndex(window.get()));
    if (!free) return;

    SDL_PumpEvents();  // which bring word of the frame that the window manager put around it
    const PointRect place = WhereAWindowOpens(asked, {{free->x, free->y}, {free->w, free->h}}, FrameOf(window.get()));
    if (place.size != asked) shrunkTo = place.size;
    if (place.size != SizeInPoints()) SDL_SetWindowSize(window.get(), place.size.x, place.size.y);

    glm::ivec2 position{};
    SDL_GetWindowPosition(window.get(), &position.x, &position.y);
    if (position != place.position) SDL_SetWindowPosition(window.get(), place.position.x, place.position.y);
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::SizeInPoints() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

double Window::RefreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshHz);
}

}  // namespace GravenfoldGames::Host
