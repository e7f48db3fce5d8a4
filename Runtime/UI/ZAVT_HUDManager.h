#pragma once

#include <memory>
#include <vector>

#include "Runtime/UI/ZAVT_HUDWidget.h"
#include "Runtime/UI/ZAVT_UIConfig.h"

namespace GravenfoldGames::ZAVT::UI {

/// The root of a HUD. It finds the widgets on its object and below it, binds them to one helicopter, shows or hides
/// them by group, and drives those that are shown after each frame.
class ZAVT_HUDManager final : public Component {
public:
    static constexpr bool OnePerObject = true;

    struct Settings {
        Ref<ZAVT_Helicopter> target{};
        std::shared_ptr<ZAVT_UIConfig> config{};  ///< gives the units to start in; aviation units without one
        ZAVT_HUDVisibilityGroup visibleGroups = ZAVT_HUDVisibilityGroup::All;
    };

    explicit ZAVT_HUDManager(Settings authored);

    const std::shared_ptr<ZAVT_UIConfig>& Config() const { return settings.config; }

    /// Without a target the widgets keep what they last showed.
    const Ref<ZAVT_Helicopter>& Target() const { return settings.target; }
    void SetTarget(const Ref<ZAVT_Helicopter>& heli);

    /// A change shows at each widget's next tick. One made before the manager is created gives way to the default.
    ZAVT_UnitSystem Units() const { return units; }
    void SetUnits(ZAVT_UnitSystem system) { units = system; }

    ZAVT_HUDVisibilityGroup VisibleGroups() const { return settings.visibleGroups; }
    void SetVisibleGroups(ZAVT_HUDVisibilityGroup mask);

    /// Looks for widgets afresh, inactive ones too. The manager does so whenever it is enabled.
    void Rescan();

private:
    friend Insider;

    void OnCreate() override;
    void OnEnable() override { Rescan(); }
    void OnAfterFrame() override;

    template <class Visitor>
    void ForEachWidget(Visitor visit);
    void ApplyVisibility(const ZAVT_HUDWidget& widget) const;

    Settings settings;
    std::vector<Ref<ZAVT_HUDWidget>> widgets;
    ZAVT_UnitSystem units = ZAVT_UnitSystem::Aviation;
};

}  // namespace GravenfoldGames::ZAVT::UI
