#pragma once

#include <optional>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "Host/System/Owned.h"
#include "Host/System/WindowPlace.h"

namespace GravenfoldGames::Host {

/// A resizable window whose OpenGL ES 3 context is current. While it is there, SIGINT and SIGTERM arrive as SDL_QUIT.
/// From its making on, a display that fails it ends the process in one line (`EndInOneLineWhenTheDisplayFails`).
///
/// It opens whole, frame and all, in the part of its display that panels leave free, and centred there. Where that part
/// is too small for the size asked, it opens at the largest size of the same shape that fits: the UI scales with the
/// window, so the picture is the one asked for, only smaller. Later it takes whatever size it is given.
class Window {
public:
    struct Settings {
        std::string title{};
        glm::ivec2 size{1280, 720};     ///< points, which a high-DPI display fills with more pixels
        std::string noDisplayAdvice{};  ///< ends the error's line when there is no display
    };

    /// Throws `HostError` without a display or without OpenGL ES 3. Where the environment names a display that fails,
    /// it names that display, with SDL's reason or, where too few files are left to open, the limit of open files.
    explicit Window(const Settings& settings);

    /// The size it opened at where that is smaller than the one asked, so that the display could show it whole.
    std::optional<glm::ivec2> ShrunkTo() const { return shrunkTo; }

    SDL_Window* Handle() const { return window.get(); }
    glm::ivec2 SizeInPixels() const;
    glm::ivec2 SizeInPoints() const;
    bool IsMinimized() const;

    /// The time from one picture of its display to the next, s.
    double RefreshPeriod() const;

    /// Shows what was drawn, waiting for the display where the driver can.
    void Present() const { SDL_GL_SwapWindow(window.get()); }

private:
    struct Video {
        explicit Video(const std::string& noDisplayAdvice);
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    /// Sizes and centres it in the free part of its display, now that its frame is known.
    void FitOnTheDisplay(glm::ivec2 asked);

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    std::optional<glm::ivec2> shrunkTo;
};

}  // namespace GravenfoldGames::Host
