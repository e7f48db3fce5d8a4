#pragma once

#include <string>

#include "Platform/Base/Asset.h"
#include "Platform/Base/Color.h"
#include "Platform/Base/Insider.h"
#include "Runtime/UI/ZAVT_UnitConvert.h"

namespace GravenfoldGames::ZAVT::UI {

/// What the HUD and the on-screen controls share. The theme and the sprites are for whoever authors a layout: the kit
/// itself does not read them.
class ZAVT_UIConfig final : public Asset {
public:
    // The mobile controls fall back on these when they have no configuration.
    static constexpr float DefaultIdleAlpha = 0.45f;
    static constexpr float DefaultFadeDelay = 3.0f;
    static constexpr float DefaultStickyMinAlpha = 0.6f;

    struct Settings {
        ZAVT_UnitSystem defaultUnits = ZAVT_UnitSystem::Aviation;  ///< what a HUD starts in

        // Theme
        Color primaryText{1.0f, 1.0f, 1.0f, 1.0f};
        Color accent{1.0f, 0.5f, 0.0f, 1.0f};  ///< for highlights, never for warnings
        Color warningAmber{1.0f, 0.75f, 0.1f, 1.0f};
        Color warningRed{0.95f, 0.2f, 0.15f, 1.0f};
        Color panelBackground{0.039f, 0.055f, 0.071f, 0.7f};

        // The fade of the on-screen controls
        float idleAlpha = DefaultIdleAlpha;            ///< 0..1, once faded
        float fadeDelay = DefaultFadeDelay;            ///< s without a touch before they fade
        float stickyMinAlpha = DefaultStickyMinAlpha;  ///< 0..1, for the lever, whose position must stay readable

        // Sprites, as an image names them
        std::string carbonFiberWeave{};
        std::string beveledMetallicRim{};
        std::string glassSpecularOverlay{};
        std::string mechanicalScrew{};
        std::string circularRing{};
        std::string panelBacking{};
    };

    explicit ZAVT_UIConfig(Settings authored) : Asset("ZAVT_UIConfig"), settings(std::move(authored)) {}

    ZAVT_UnitSystem DefaultUnits() const { return settings.defaultUnits; }

    Color PrimaryText() const { return settings.primaryText; }
    Color Accent() const { return settings.accent; }
    Color WarningAmber() const { return settings.warningAmber; }
    Color WarningRed() const { return settings.warningRed; }
    Color PanelBackground() const { return settings.panelBackground; }

    float IdleAlpha() const { return settings.idleAlpha; }
    float FadeDelay() const { return settings.fadeDelay; }
    float StickyMinAlpha() const { return settings.stickyMinAlpha; }

    const std::string& CarbonFiberWeave() const { return settings.carbonFiberWeave; }
    const std::string& BeveledMetallicRim() const { return settings.beveledMetallicRim; }
    const std::string& GlassSpecularOverlay() const { return settings.glassSpecularOverlay; }
    const std::string& MechanicalScrew() const { return settings.mechanicalScrew; }
    const std::string& CircularRing() const { return settings.circularRing; }
    const std::string& PanelBacking() const { return settings.panelBacking; }

private:
    friend Insider;

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT::UI
