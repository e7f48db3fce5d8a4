#pragma once

#include "Platform/Media/MeshInstance.h"
#include "Runtime/Modules/ZAVT_Rotor.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Fades in a rotor's smear as it gathers speed. Blades alone would only flicker from frame to frame.
class RotorBlur final : public ZAVT_Module {
public:
    struct Settings {
        Ref<ZAVT_Rotor> rotor{};
        Ref<MeshInstance> blur{};
    };

    explicit RotorBlur(Settings authored) : settings(std::move(authored)) {}

    void OnFrameTick(float) override {
        constexpr float AppearsAtRpm01 = 0.25f;
        if (!settings.blur) return;

        const float rpm01 = settings.rotor && settings.rotor->IsEnabled() ? settings.rotor->Rpm01() : 0.0f;
        settings.blur->SetEnabled(rpm01 > AppearsAtRpm01);
        settings.blur->SetTint({.a = InverseLerp01(AppearsAtRpm01, 1.0f, rpm01)});
    }

private:
    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT::Sample
