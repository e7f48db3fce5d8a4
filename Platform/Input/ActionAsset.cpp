/*
 * Owns the action maps, looks them up by name and carries each update down to the actions.
 * Updating and forgetting presses are separate steps, so several updates can follow one another
 * without losing a press.
 */
#include "Platform/Input/ActionAsset.h"

namespace GravenfoldGames {

namespace {

template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& list, std::string_view wanted) {
    const auto found = std::ranges::find(list, wanted, &T::Name);
    return found == list.end() ? nullptr : found->get();
}

}  // namespace

Action& ActionMap::AddAction(std::string actionName, ActionKind kind) {
    // The list holds pointers, so the returned reference stays valid when later additions make the
    // list grow.
    return *actions.emplace_back(std::make_unique<Action>(std::move(actionName), kind));
}

Action* ActionMap::FindAction(std::string_view wanted) const {
    return FindNamed(actions, wanted);
}

bool ActionMap::IsEnabled() const {
    return std::ranges::any_of(actions, &Action::IsEnabled);
}

void ActionMap::SetEnabled(bool on) {
    for (const auto& action : actions) action->SetEnabled(on);
}

ActionMap& ActionAsset::AddMap(std::string mapName) {
    return *maps.emplace_back(std::make_unique<ActionMap>(std::move(mapName)));
}

ActionMap* ActionAsset::FindMap(std::string_view wanted) const {
    return FindNamed(maps, wanted);
}

Action* ActionAsset::FindAction(std::string_view mapName, std::string_view actionName) const {
    const ActionMap* map = FindMap(mapName);
    // A missing map ends the search here with null, as a missing action does.
    return map ? map->FindAction(actionName) : nullptr;
}

void ActionAsset::Update(const Devices& devices) {
    for (const auto& map : maps) {
        // Disabled actions are updated too, which lets them show what is held as soon as they are
        // enabled.
        for (const auto& action : map->Actions()) action->Update(devices);
    }
}

void ActionAsset::ForgetPresses() {
    for (const auto& map : maps) {
        for (const auto& action : map->Actions()) action->pressed = false;
    }
}

}  // namespace GravenfoldGames
