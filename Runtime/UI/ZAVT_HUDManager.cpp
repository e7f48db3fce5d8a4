/*
 * Keeps a list of the widgets on and below its object and passes a new target or mask on to them
 * at once. Enabling the manager rebuilds that list, then binds each widget before setting its
 * visibility. After a frame the active widgets are ticked, provided there is a target. Entries
 * whose widget is gone are passed over until the next rescan drops them.
 */
#include "Runtime/UI/ZAVT_HUDManager.h"

#include "Platform/Base/Clock.h"

namespace GravenfoldGames::ZAVT::UI {

namespace {

constexpr std::size_t UsualWidgetCount = 16;

}  // namespace

ZAVT_HUDManager::ZAVT_HUDManager(Settings authored) : settings(std::move(authored)) {
    widgets.reserve(UsualWidgetCount);
}

// By index, because showing a widget on the manager's own object enables the manager, which refills the list.
template <class Visitor>
void ZAVT_HUDManager::ForEachWidget(Visitor visit) {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (ZAVT_HUDWidget* widget = widgets[i].Get()) visit(*widget);
    }
}

void ZAVT_HUDManager::SetTarget(const Ref<ZAVT_Helicopter>& heli) {
    settings.target = heli;
    ForEachWidget([this](ZAVT_HUDWidget& widget) { widget.Bind(*this, settings.target); });
}

void ZAVT_HUDManager::SetVisibleGroups(ZAVT_HUDVisibilityGroup mask) {
    settings.visibleGroups = mask;
    ForEachWidget([this](ZAVT_HUDWidget& widget) { ApplyVisibility(widget); });
}

void ZAVT_HUDManager::Rescan() {
    // The list is complete before the first widget is bound or switched, so no object changes
    // state during the walk through the tree.
    widgets.clear();
    Object().ForEachInTree<ZAVT_HUDWidget>(Include::Inactive,
                                           [this](ZAVT_HUDWidget& widget) { widgets.emplace_back(widget); });
    ForEachWidget([this](ZAVT_HUDWidget& widget) {
        widget.Bind(*this, settings.target);
        ApplyVisibility(widget);
    });
}

void ZAVT_HUDManager::OnCreate() {
    units = settings.config ? settings.config->DefaultUnits() : ZAVT_UnitSystem::Aviation;
}

void ZAVT_HUDManager::OnAfterFrame() {
    if (!settings.target) return;

    ForEachWidget([dt = Time().FrameTime()](ZAVT_HUDWidget& widget) {
        if (widget.IsActiveAndEnabled()) widget.DriveTick(dt);
    });
}

void ZAVT_HUDManager::ApplyVisibility(const ZAVT_HUDWidget& widget) const {
    // With a mask of Flight and Warnings, 1 | 4 = 5, an Engine widget (2) shares no bit and its
    // whole object is switched off.
    widget.Object().SetActive(HasAny(settings.visibleGroups, widget.Group()));
}

}  // namespace GravenfoldGames::ZAVT::UI
