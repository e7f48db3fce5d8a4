#pragma once

#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "Host/System/Owned.h"

namespace GravenfoldGames::Host {

/// A resizable window whose OpenGL ES 3 context is current. While it is there, SIGINT and SIGTERM arrive as SDL_QUIT.
/// From its making on, a display that fails it ends the process in one line (`EndInOneLineWhenTheDisplayFails`).
class Window {
public:
    struct Settings {
        std::string title{};
        glm::ivec2 size{1280, 720};     ///< points, which a high-DPI display fills with more pixels
        std::string noDisplayAdvice{};  ///< ends the error's line when there is no display
    };

    /// Throws `HostError` without a display or without OpenGL ES 3, and names a limit of open files that is too low.
    explicit Window(const Settings& settings);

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

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

}  // namespace GravenfoldGames::Host
