#pragma once

#include <string>
#include <vector>

#include "Platform/Base/Ref.h"
#include "Platform/Input/Binding.h"

namespace GravenfoldGames {

class ActionAsset;

enum class ActionKind { Button, Axis, Vector2 };

/// Something that a player can do, by name, and the controls that do it. Of these, the one moved furthest counts.
///
/// An action begins disabled, and reads zero while it is. Once enabled it shows what is held at once, but reports a
/// press only when one happens, and motion only when it comes after: until the devices are next read, the motion of
/// the mouse in that frame, which came while it was disabled, does not count.
class Action final : public Tracked {
public:
    Action(std::string actionName, ActionKind actionKind) : name(std::move(actionName)), kind(actionKind) {}

    const std::string& Name() const { return name; }

    // `Binding` lists the composites and the processors. A binding that is malformed, or does not suit the kind of
    // action, throws `std::invalid_argument` and is not added.
    Action& Bind(std::string_view path, std::string_view processors = {});
    Action& BindComposite(std::string_view composite, std::initializer_list<CompositePart> parts,
                          std::string_view processors = {});

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on) {
        enabledSinceUpdate = enabledSinceUpdate || (on && !enabled);
        enabled = on;
        pressed = pressed && on;
    }

    Vec2 ReadVector() const { return !enabled ? Vec2(0.0f) : enabledSinceUpdate ? heldValue : value; }
    float ReadAxis() const { return ReadVector().x; }
    bool IsHeld() const { return IsPastPressPoint(ReadVector()); }

    /// Whether it went down in this frame, even if it is up again.
    bool WasPressed() const { return pressed; }

private:
    friend ActionAsset;

    Action& Add(const Binding& binding, std::string_view written);
    void Update(const Devices& devices);

    std::string name;
    ActionKind kind;
    std::vector<Binding> bindings;
    Vec2 value{0.0f};      ///< follows the controls while disabled, too
    Vec2 heldValue{0.0f};  ///< the same without the mouse's motion
    bool enabled = false;
    bool enabledSinceUpdate = false;
    bool pressed = false;
};

}  // namespace GravenfoldGames
