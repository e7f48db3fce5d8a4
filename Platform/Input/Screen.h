#pragma once

#include <optional>
#include <utility>

#include "Platform/Base/Event.h"
#include "Platform/Base/Rect.h"
#include "Platform/Input/Devices.h"

namespace GravenfoldGames {

/// The surface that a world is shown on, its focus and its cursor. A host keeps them in step with the real window;
/// without one the screen has its default size and the focus.
class Screen {
public:
    explicit Screen(Devices& worldDevices) : devices(worldDevices) {}

    int Width() const { return width; }    ///< pixels
    int Height() const { return height; }  ///< pixels
    Vec2 Size() const { return {width, height}; }
    void SetSize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }

    /// What no notch, rounded corner or system bar covers, in pixels from the bottom left. All of it, unless set.
    Rect SafeArea() const { return safeArea.value_or(Rect{0.0f, 0.0f, Size().x, Size().y}); }
    void SetSafeArea(std::optional<Rect> area) { safeArea = area; }

    /// Losing the focus lets go of everything that is held, because the real releases will go to another window.
    bool HasFocus() const { return focused; }
    void SetFocus(bool on) {
        if (std::exchange(focused, on) && !on) devices.QueueRelease();
    }

    /// A locked cursor is hidden and kept in the window, and the mouse still reports its motion. The host may free it.
    bool IsCursorLocked() const { return cursorLocked; }
    void SetCursorLocked(bool locked) {
        if (std::exchange(cursorLocked, locked) != locked) OnCursorLockChanged.Raise(locked);
    }

    /// Raised with the new state whenever the cursor is locked or freed, by whoever does it.
    EventOf<Screen, bool> OnCursorLockChanged;

private:
    Devices& devices;
    int width = 1280;
    int height = 720;
    std::optional<Rect> safeArea;
    bool focused = true;
    bool cursorLocked = false;
};

}  // namespace GravenfoldGames
