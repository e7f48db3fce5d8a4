#pragma once

#include <memory>

#include "Platform/Base/Asset.h"
#include "Platform/Input/Action.h"

namespace GravenfoldGames {

/// Actions that are switched on and off together.
class ActionMap final : public Tracked {
public:
    explicit ActionMap(std::string mapName) : name(std::move(mapName)) {}

    const std::string& Name() const { return name; }

    Action& AddAction(std::string actionName, ActionKind kind);
    std::span<const std::unique_ptr<Action>> Actions() const { return actions; }

    /// The first of that name, or null.
    Action* FindAction(std::string_view wanted) const;

    /// Whether any of its actions is.
    bool IsEnabled() const;
    void SetEnabled(bool on);

private:
    std::string name;
    std::vector<std::unique_ptr<Action>> actions;
};

/// A set of action maps. It is built without a world, and comes to life with `Devices::Attach`:
///
///     auto asset = std::make_shared<ActionAsset>("Controls");
///     asset->AddMap("Walking").AddAction("Jump", ActionKind::Button).Bind("<Keyboard>/space");
///
/// Whoever shares the asset shares which of its actions are enabled.
class ActionAsset final : public Asset, public Tracked {
public:
    explicit ActionAsset(std::string assetName = "Actions") : Asset(std::move(assetName)) {}

    ActionMap& AddMap(std::string mapName);

    /// The first of that name, or null.
    ActionMap* FindMap(std::string_view wanted) const;

    /// Null if the map or the action is missing.
    Action* FindAction(std::string_view mapName, std::string_view actionName) const;

private:
    friend Devices;

    void Update(const Devices& devices);
    void ForgetPresses();

    std::vector<std::unique_ptr<ActionMap>> maps;
};

}  // namespace GravenfoldGames
