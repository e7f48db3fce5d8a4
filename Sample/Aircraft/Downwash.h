#pragma once

#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Keeps its object level on the ground below the aircraft, where the rotor's wash raises dust.
class Downwash final : public ZAVT_Module {
public:
    static constexpr float Reach = 9.0f;  ///< m above ground from which the wash is felt

    void OnFrameTick(float) override {
        constexpr float Lift = 0.4f;  // m, so that the ground does not cut the puffs in half
        const float height = Helicopter()->AltitudeAGL();
        if (height > Reach) return;
        Object().SetPose(Helicopter()->Object().Position() + Axis::Down * (height - Lift), IdentityRotation);
    }
};

}  // namespace GravenfoldGames::ZAVT::Sample
