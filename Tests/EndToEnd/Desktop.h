#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "Platform/Base/Color.h"
#include "Platform/Base/Rect.h"
#include "Tests/EndToEnd/Process.h"

namespace GravenfoldGames::ZAVT::Sample {

/// What an X server of that display number keeps in the system's folders while it runs: its socket and its lock.
inline std::vector<std::filesystem::path> FilesOfDisplay(int number) {
    return {fmt::format("/tmp/.X11-unix/X{}", number), fmt::format("/tmp/.X{}-lock", number)};
}

/// A display of its own with a mouse and a keyboard. Pixels count from the bottom left, as they do in a world.
class Desktop {
public:
    static constexpr int Width = 640, Height = 360;  ///< of its screen, unless another size is asked

    explicit Desktop(glm::ivec2 screenSize = {Width, Height}) : size(screenSize) {
        // The server picks a free number, and tells it when it is ready.
        const std::string told = server.ReadLine();
        if (told.empty()) throw std::runtime_error("Xvfb did not start");
        number = std::stoi(told);
        display = "DISPLAY=:" + told;
    }

    int Number() const { return number; }

    /// The command, made to run on this display.
    std::vector<std::string> Here(std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", "-u", "WAYLAND_DISPLAY", display});
        return command;
    }

    void MoveMouse(Vec2 pixel) const {
        Process::OutputOf(Here({"xdotool", "mousemove", std::to_string(static_cast<int>(pixel.x)),
                                std::to_string(size.y - 1 - static_cast<int>(pixel.y))}));
    }
    void Click() const { Process::OutputOf(Here({"xdotool", "click", "1"})); }
    void Press() const { Process::OutputOf(Here({"xdotool", "mousedown", "1"})); }
    void Release() const { Process::OutputOf(Here({"xdotool", "mouseup", "1"})); }
    void KeyDown(const std::string& key) const { Process::OutputOf(Here({"xdotool", "keydown", key})); }
    void KeyUp(const std::string& key) const { Process::OutputOf(Here({"xdotool", "keyup", key})); }

    /// The display server ends at once, as when it crashes.
    void Vanish() { server.Send(SIGKILL); }

    void TakePicture() {
        picture = Process::OutputOf(Here({"import", "-silent", "-window", "root", "-depth", "8", "rgb:-"}));
    }

    /// Where the window of that title lies, without its frame. It waits a while for the window to be there.
    Rect WhereIs(const std::string& title) const {
        std::istringstream lines(
            Process::OutputOf(Here({"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", title,
                                    "getwindowgeometry", "--shell"})));
        std::map<std::string, int> geometry;
        for (std::string line; std::getline(lines, line);) {
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos) geometry[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
        }
        const int width = geometry.at("WIDTH"), height = geometry.at("HEIGHT");
        return {static_cast<float>(geometry.at("X")), static_cast<float>(size.y - geometry.at("Y") - height),
                static_cast<float>(width), static_cast<float>(height)};
    }

    /// How much of that area of the latest picture passes the test, 0..1.
    float ShareOf(const Rect& area, const std::function<bool(const Color&)>& test) const {
        const glm::ivec2 from(glm::round(area.Min())), to(glm::round(area.Max()));
        int count = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) count += test(At(x, y));
        }
        return static_cast<float>(count) / static_cast<float>((to.x - from.x) * (to.y - from.y));
    }

private:
    Color At(int x, int y) const {
        const auto channel = [&](int i) {
            return static_cast<unsigned char>(picture.at(3 * ((size.y - 1 - y) * size.x + x) + i)) / 255.0f;
        };
        return {channel(0), channel(1), channel(2)};
    }

    // Without -noreset it would start afresh whenever its last client left, and turn the next one away meanwhile. It
    // listens on the local socket that has no file, which clients try first, so that even when it is killed it leaves
    // nothing in the system's folders: a number picked by -displayfd has no lock file either.
    glm::ivec2 size;
    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "unix", "-screen", "0",
                    fmt::format("{}x{}x24", size.x, size.y)}};
    int number = -1;
    std::string display;
    std::string picture;
};

}  // namespace GravenfoldGames::ZAVT::Sample
