#pragma once

#include <span>
#include <vector>

#include "Platform/Input/PointerEvent.h"
#include "Platform/UI/Overlay.h"
#include "Platform/UI/PointerListener.h"

namespace GravenfoldGames {

/// Follows each mouse and finger across the UI, and tells the listeners that they meet. A pointer that lies still
/// costs no search, and so notices what has appeared beneath it only when it next moves or is pressed.
class PointerRouter {
public:
    explicit PointerRouter(const Overlay& worldOverlay);

    /// A mouse whose cursor is locked points at nothing.
    void Route(std::span<const PointerEvent> events, bool cursorLocked);

private:
    struct Pointer {
        PointerId id{};
        bool isMouse = false;
        Vec2 position{0.0f};
        Ref<SceneObject> hovered{};
        Ref<SceneObject> pressed{};
    };

    void ForgetWhatIsGone();
    Pointer& PointerOf(const PointerEvent& event);
    void Apply(const PointerEvent& event);
    void Press(Pointer& pointer);
    void Release(Pointer& pointer);
    void Cancel(Pointer& pointer);
    void Aim(Pointer& pointer);
    void Hover(Pointer& pointer, SceneObject* object);
    bool AnyPointerHas(Ref<SceneObject> Pointer::*role, const SceneObject* object) const;
    static void Tell(SceneObject* object, void (PointerListener::*hook)(Vec2), const Pointer& pointer);

    const Overlay& overlay;
    std::vector<Pointer> pointers;
};

}  // namespace GravenfoldGames
