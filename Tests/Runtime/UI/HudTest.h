#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Runtime/UI/ZAVT_HUDManager.h"
#include "Tests/Support/Layout.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {

struct HubValues;

template <>
struct Insider::Door<HubValues> {
    using Hub = ZAVT::ZAVT_Helicopter;

    static auto& Telemetry(Hub& hub) { return hub.telemetry; }
    static auto& Commands(Hub& hub) { return hub.commands; }
    static auto& Drive(Hub& hub) { return hub.drive; }
    static auto& Rotors(Hub& hub) { return hub.rotors; }
    static void SetEngineState(Hub& hub, ZAVT::ZAVT_EngineState state) { hub.RaiseEngineStateChanged(state); }
};

namespace ZAVT::UI {

/// A HUD on a hub that is switched off, so that its values stay as the test dictates them.
class HudTest : public WorldTest {
protected:
    using Dictate = Insider::Door<HubValues>;

    HudTest() { world.Start(); }

    ZAVT_Helicopter& NewHub() {
        ZAVT_Helicopter& made = scene.CreateObject("Aircraft").Add<ZAVT_Helicopter>();
        made.SetEnabled(false);
        return made;
    }

    /// Adds a widget on an object of its own, and binds it.
    template <class Widget>
    Widget& Mount(typename Widget::Settings settings = {}) {
        Widget& widget = root.CreateChild("Widget").Add<Widget>(std::move(settings));
        hud.Rescan();
        return widget;
    }

    Label& NewLabel() { return root.CreateChild("Label").Add<Label>(); }
    Image& NewImage() { return root.CreateChild("Image").Add<Image>(); }

    ZAVT_Helicopter& heli = NewHub();
    SceneObject& root = scene.CreateObject("HUD");
    ZAVT_HUDManager& hud = root.Add<ZAVT_HUDManager>({.target = heli});
};

}  // namespace ZAVT::UI
}  // namespace GravenfoldGames
