/*
 * Turns pointer events into calls on the listeners of the object that `Overlay::HitTest` finds.
 * Each frame first drops objects that no longer catch pointers, then applies the events in order,
 * and finally removes pointers that neither hover nor press anything. The `pointers` list carries
 * the state from frame to frame, and it is updated before the listeners concerned are told.
 */
#include "Platform/UI/PointerRouter.h"

#include <algorithm>

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames {

namespace {

constexpr std::size_t UsualPointerCount = 11;  ///< two hands and a mouse

}  // namespace

PointerRouter::PointerRouter(const Overlay& worldOverlay) : overlay(worldOverlay) {
    pointers.reserve(UsualPointerCount);
}

void PointerRouter::Route(std::span<const PointerEvent> events, bool cursorLocked) {
    ForgetWhatIsGone();
    for (Pointer& pointer : pointers) {
        if (pointer.isMouse && cursorLocked) Cancel(pointer);
    }
    for (const PointerEvent& event : events) {
        if (!(event.isMouse && cursorLocked)) Apply(event);
    }
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.hovered && !pointer.pressed; });
}

// An element that comes back must not find itself in the middle of an old press.
void PointerRouter::ForgetWhatIsGone() {
    for (Pointer& pointer : pointers) {
        for (Ref<SceneObject>* object : {&pointer.hovered, &pointer.pressed}) {
            // Both roles are cleared silently, with neither an exit nor an up call.
            if (*object && !CatchesPointers(**object)) *object = nullptr;
        }
    }
}

// A new pointer may make the list grow, so the reference holds only until the next one is added.
PointerRouter::Pointer& PointerRouter::PointerOf(const PointerEvent& event) {
    const auto known = std::ranges::find(pointers, event.pointer, &Pointer::id);
    return known != pointers.end() ? *known : pointers.emplace_back(Pointer{event.pointer, event.isMouse});
}

void PointerRouter::Apply(const PointerEvent& event) {
    Pointer& pointer = PointerOf(event);
    pointer.position = event.position;
    switch (event.phase) {
        case PointerPhase::Press: Press(pointer); break;
        case PointerPhase::Release: Release(pointer); break;
        case PointerPhase::Cancel: Cancel(pointer); break;
        case PointerPhase::Move:
            Aim(pointer);
            Tell(pointer.pressed.Get(), &PointerListener::OnPointerDrag, pointer);
            break;
    }
}

void PointerRouter::Press(Pointer& pointer) {
    Aim(pointer);
    // A second finger on an object already held gets no down call. With nothing hovered, a pointer
    // that holds nothing matches null itself and returns here too.
    if (AnyPointerHas(&Pointer::pressed, pointer.hovered.Get())) return;
    pointer.pressed = pointer.hovered;
    Tell(pointer.pressed.Get(), &PointerListener::OnPointerDown, pointer);
}

void PointerRouter::Release(Pointer& pointer) {
    Aim(pointer);
    SceneObject* pressed = std::exchange(pointer.pressed, nullptr).Get();
    Tell(pressed, &PointerListener::OnPointerUp, pointer);
    // Dragging off an object and letting go there ends the press without a click, as the two then
    // differ.
    if (pointer.hovered.Get() == pressed) Tell(pressed, &PointerListener::OnPointerClick, pointer);

    if (pointer.isMouse) {
        // During the press only the held object could be hovered, so a mouse looks again for what
        // lies beneath it. A lifted finger is over nothing.
        Aim(pointer);
    } else {
        Hover(pointer, nullptr);
    }
}

void PointerRouter::Cancel(Pointer& pointer) {
    Tell(std::exchange(pointer.pressed, nullptr).Get(), &PointerListener::OnPointerUp, pointer);
    Hover(pointer, nullptr);
}

void PointerRouter::Aim(Pointer& pointer) {
    SceneObject* hit = overlay.HitTest(pointer.position);
    // A pointer that drags from one object onto another leaves the first but does not enter the
    // second until it is released.
    const bool heldElsewhere = pointer.pressed && pointer.pressed.Get() != hit;
    Hover(pointer, heldElsewhere ? nullptr : hit);
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* object) {
    if (pointer.hovered.Get() == object) return;

    // Asked before the exchange, since afterwards this pointer would find itself and no enter call
    // would ever be sent.
    const bool isFirst = !AnyPointerHas(&Pointer::hovered, object);
    SceneObject* left = std::exchange(pointer.hovered, object).Get();
    // Of two fingers on one object, the first to leave causes no exit call; the second does.
    if (!AnyPointerHas(&Pointer::hovered, left)) Tell(left, &PointerListener::OnPointerExit, pointer);
    if (isFirst) Tell(object, &PointerListener::OnPointerEnter, pointer);
}

bool PointerRouter::AnyPointerHas(Ref<SceneObject> Pointer::*role, const SceneObject* object) const {
    return std::ranges::any_of(pointers, [&](const Pointer& pointer) { return (pointer.*role).Get() == object; });
}

void PointerRouter::Tell(SceneObject* object, void (PointerListener::*hook)(Vec2), const Pointer& pointer) {
    if (!object) return;
    object->ForEach<PointerListener>([&](PointerListener& listener) {
        // Checked for each listener in turn, because the hook of an earlier one may have disabled
        // it.
        if (!listener.IsActiveAndEnabled()) return;
        object->GetScene().Guarded(*object, [&] { (listener.*hook)(pointer.position); });
    });
}

}  // namespace GravenfoldGames
