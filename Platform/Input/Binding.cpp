/*
 * Parses the text of a binding once into controls and a scale, then reads them as a single `Vec2`.
 * The constructors settle the form and the controls first, because these decide whether the
 * processors may scale each axis apart. Reading combines the controls as the form demands and
 * applies the scale last.
 */
#include "Platform/Input/Binding.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Input/Devices.h"

namespace GravenfoldGames {

namespace {

// Never returns, so the code after a failed check can rely on what was checked, such as `recipe`
// pointing at an entry.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::invalid_argument(fmt::format(reason, std::forward<Args>(args)...));
}

/// Reads a list of processors from left to right into the one scale that they come to.
class ProcessorReader {
public:
    explicit ProcessorReader(std::string_view processors) : text(processors), rest(processors) {}

    // The factors multiply: for a vector, "Scale(factor=2),ScaleVector2(x=3,y=-1)" gives (6, -2).
    // Empty text leaves the scale at 1, but text left over after the last processor is refused.
    Vec2 ReadAll(bool forVector) {
        Vec2 scale(1.0f);
        if (text.empty()) return scale;
        do {
            scale *= ReadProcessor(forVector);
        } while (Take(","));
        Require(rest.empty());
        return scale;
    }

private:
    Vec2 ReadProcessor(bool forVector) {
        // The longer name must be tried first. "Scale" also begins "ScaleVector2", and taking it
        // would leave "Vector2" where the bracket is expected.
        const bool perAxis = forVector && Take("ScaleVector2");
        Require((perAxis || Take("Scale")) && Take("("));

        Vec2 scale(1.0f);
        do {
            // An axis that is not named keeps its 1, so "ScaleVector2(y=-1)" gives (1, -1). An
            // argument given twice takes the later number.
            if (perAxis && Take("x")) {
                scale.x = ReadArgument();
            } else {
                Require(Take(perAxis ? "y" : "factor"));
                scale.y = ReadArgument();
                if (!perAxis) scale.x = scale.y;
            }
        } while (Take(","));
        Require(Take(")"));
        return scale;
    }

    float ReadArgument() {
        Require(Take("="));
        float number = 0.0f;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // `from_chars` also accepts "inf" and "nan", which the second test refuses. A number too
        // large for a float fails the first.
        Require(error == std::errc() && std::isfinite(number));
        Skip(static_cast<std::size_t>(end - rest.data()));
        return number;
    }

    // Leaves `rest` untouched when the word is not next, so that callers can try one word after
    // another.
    bool Take(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        Skip(word.size());
        return true;
    }

    /// Skips the blanks that follow, too.
    void Skip(std::size_t count) { rest.remove_prefix(std::min(rest.find_first_not_of(' ', count), rest.size())); }

    void Require(bool holds) const {
        if (!holds) Refuse("the processors \"{}\" are malformed or do not suit their control", text);
    }

    // `text` stays whole for the error message while `rest` shrinks. Both only view the caller's
    // characters.
    std::string_view text, rest;
};

}  // namespace

Binding::Binding(std::string_view path, std::string_view processors)
    : controls{ControlPath::Parse(path)}, scale(ProcessorReader(processors).ReadAll(IsVector())) {}

Binding::Binding(std::string_view composite, std::span<const CompositePart> parts, std::string_view processors) {
    struct Recipe {
        std::string_view name;
        Form form;
        std::vector<std::string_view> roles;
    };
    // The order of the roles is the order of `controls`, and `ReadUnprocessed` picks them by
    // number, so the two must change together.
    const Recipe recipes[] = {{"1DAxis", Form::Axis, {"Positive", "Negative"}},
                              {"2DVector", Form::Vector, {"Right", "Left", "Up", "Down"}},
                              {"OneModifier", Form::Modified, {"Binding", "Modifier"}}};
    const auto recipe = std::ranges::find(recipes, composite, &Recipe::name);
    if (recipe == std::end(recipes)) Refuse("there is no composite \"{}\"", composite);
    form = recipe->form;

    for (const auto& [role, path] : parts) {
        const auto place = std::ranges::find(recipe->roles, role);
        if (place == recipe->roles.end()) Refuse("the composite \"{}\" has no part \"{}\"", composite, role);

        const ControlPath control = ControlPath::Parse(path);
        // Only "Binding" hands a whole vector on; the axes and directions are built from single
        // numbers.
        if (control.isVector && role != "Binding") Refuse("the vector \"{}\" cannot be the part \"{}\"", path, role);
        controls[static_cast<std::size_t>(place - recipe->roles.begin())] = control;
    }
    // Catches a missing part as well as one given twice, which the loop above has merely
    // overwritten.
    for (std::string_view role : recipe->roles) {
        if (std::ranges::count(parts, role, &CompositePart::role) != 1) {
            Refuse("the composite \"{}\" needs exactly one part \"{}\"", composite, role);
        }
    }
    // Must come after the form and the controls are set, since `IsVector` depends on both.
    scale = ProcessorReader(processors).ReadAll(IsVector());
}

Vec2 Binding::Read(const Devices& devices) const {
    // Scaling follows the clamp, so it can lengthen a "2DVector" beyond 1: Right and Up held give
    // about (0.71, 0.71), and a factor of 2 makes that (1.41, 1.41).
    return ReadUnprocessed(devices) * scale;
}

Vec2 Binding::ReadUnprocessed(const Devices& devices) const {
    const auto part = [&](std::size_t role) { return devices.Read(controls[role]); };
    switch (form) {
        case Form::Axis: return part(0) - part(1);
        // Opposite directions held together cancel out.
        case Form::Vector: return ClampLength(Vec2(part(0).x - part(1).x, part(2).x - part(3).x), 1.0f);
        case Form::Modified: return IsPastPressPoint(part(1)) ? part(0) : Vec2(0.0f);
        case Form::Plain: break;
    }
    return part(0);
}

bool Binding::ReadsMotion() const {
    const ControlPath& control = controls[0];
    // The range covers the two slots of the delta and the two of the scroll, so a single axis such
    // as "delta/x" counts too, while the position does not.
    return form == Form::Plain && control.device == DeviceKind::Mouse && control.slot >= Slot::MouseDelta &&
           control.slot < Slot::MouseScroll + 2;
}

}  // namespace GravenfoldGames
