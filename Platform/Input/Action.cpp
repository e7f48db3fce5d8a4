/*
 * Collects the bindings of an action and reduces them to one value at each update. A binding is
 * checked against the action's kind before it is stored, so the update can compare candidates by
 * length alone.
 */
#include "Platform/Input/Action.h"

#include <stdexcept>

#include <fmt/format.h>

namespace GravenfoldGames {

Action& Action::Bind(std::string_view path, std::string_view processors) {
    return Add(Binding(path, processors), path);
}

Action& Action::BindComposite(std::string_view composite, std::initializer_list<CompositePart> parts,
                              std::string_view processors) {
    return Add(Binding(composite, parts, processors), composite);
}

Action& Action::Add(const Binding& binding, std::string_view written) {
    if (binding.IsVector() != (kind == ActionKind::Vector2)) {
        throw std::invalid_argument(fmt::format("\"{}\" gives {}, which the action \"{}\" does not take", written,
                                                binding.IsVector() ? "a vector" : "a single number", name));
    }
    bindings.push_back(binding);
    return *this;
}

void Action::Update(const Devices& devices) {
    // Taken before the reset, which `IsHeld` would otherwise see. A control already down when the
    // action was enabled counts as held here through `heldValue`, so it makes no press.
    const bool wasHeld = IsHeld();
    value = heldValue = Vec2(0.0f);
    for (const Binding& binding : bindings) {
        const Vec2 candidate = binding.Read(devices);
        // On a tie the binding added first wins.
        if (LengthSquared(candidate) > LengthSquared(value)) value = candidate;
        if (!binding.ReadsMotion() && LengthSquared(candidate) > LengthSquared(heldValue)) heldValue = candidate;
    }
    enabledSinceUpdate = false;
    if (IsHeld() && !wasHeld) pressed = true;
}

}  // namespace GravenfoldGames
