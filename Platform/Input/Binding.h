#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Platform/Input/ControlPath.h"

namespace GravenfoldGames {

class Devices;

/// How far a control must move to count as held.
inline constexpr float PressPoint = 0.5f;

inline bool IsPastPressPoint(Vec2 value) {
    return LengthSquared(value) >= PressPoint * PressPoint;
}

/// The control that plays one role in a composite: `{"Positive", "<Keyboard>/w"}`.
struct CompositePart {
    std::string_view role;
    std::string_view path;
};

/// One way to work an action: a control, or a composite of several, followed by processors.
///
///     "1DAxis"       Positive less Negative
///     "2DVector"     Up, Down, Left and Right, as a stick that is no longer than 1
///     "OneModifier"  Binding while Modifier is held, and otherwise nothing
///
/// The processors are "Scale(factor=2)" and, for a vector, "ScaleVector2(x=2,y=-1)", with commas between several.
/// Whatever is malformed throws `std::invalid_argument`, which quotes it.
class Binding {
public:
    Binding(std::string_view path, std::string_view processors);
    Binding(std::string_view composite, std::span<const CompositePart> parts, std::string_view processors);

    bool IsVector() const { return form == Form::Vector || (form != Form::Axis && controls[0].isVector); }

    /// One that is not a vector answers in x.
    Vec2 Read(const Devices& devices) const;

    /// Whether it reads the motion or the scroll of the mouse, which are made anew in each frame, rather than a control
    /// that is held.
    bool ReadsMotion() const;

private:
    enum class Form { Plain, Axis, Vector, Modified };

    Vec2 ReadUnprocessed(const Devices& devices) const;

    Form form = Form::Plain;
    std::array<ControlPath, 4> controls{};  ///< in the order of the composite's roles
    Vec2 scale{1.0f};                       ///< all the processors in one
};

}  // namespace GravenfoldGames
