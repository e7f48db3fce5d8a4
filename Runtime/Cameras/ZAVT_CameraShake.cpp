/*
 * Turns the time and an amplitude into small offsets and turns; the fading impulse is the only
 * thing remembered between calls.
 */
#include "Runtime/Cameras/ZAVT_CameraShake.h"

#include "Platform/Base/Noise.h"
#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {

ZAVT_CameraShake::Offsets ZAVT_CameraShake::Evaluate(const ZAVT_CameraConfig& config, float continuousAmp, float dt,
                                                     double time) {
    impulseAmp = ZAVT_Damp::ExpStep(impulseAmp, 0.0f, config.ImpulseDecayRate(), dt);
    // A negative continuous amplitude counts as zero, so it cannot cancel an impulse.
    const float amplitude = std::max(0.0f, continuousAmp) + impulseAmp;
    if (amplitude <= 0.0f) return {};

    const auto t = static_cast<float>(config.Frequency() * time);
    // A lane at 0.8 with amplitude 0.5 and a scale of 0.03 moves the camera 0.012 m.
    return {Vec3(Signed(SeedPx, t), Signed(SeedPy, t), Signed(SeedPz, t)) * amplitude * config.PosAmpScale(),
            Vec3(Signed(SeedRx, t), Signed(SeedRy, t), Signed(SeedRz, t)) * amplitude * config.RotAmpScale()};
}

float ZAVT_CameraShake::Signed(float seed, float t) {
    return 2.0f * PerlinNoise(seed, t) - 1.0f;
}

}  // namespace GravenfoldGames::ZAVT
