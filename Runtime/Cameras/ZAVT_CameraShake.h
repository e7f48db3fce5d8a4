#pragma once

#include "Platform/Base/Math.h"
#include "Runtime/Cameras/ZAVT_CameraConfig.h"

namespace GravenfoldGames::ZAVT {

/// Six lanes of smooth noise, scaled by a continuous amplitude plus the fading impulse of a crash.
class ZAVT_CameraShake final {
public:
    /// Along and about the camera's own axes.
    struct Offsets {
        Vec3 position{0.0f};  ///< m
        Vec3 euler{0.0f};     ///< degrees
    };

    /// Impulses do not add up: the larger one wins.
    void AddImpulse(float amplitude) { impulseAmp = std::max(impulseAmp, amplitude); }
    void Reset() { impulseAmp = 0.0f; }

    /// Fades the impulse by `dt` and reads the noise at `time`, so the shake is the same at any frame rate.
    Offsets Evaluate(const ZAVT_CameraConfig& config, float continuousAmp, float dt, double time);

private:
    static constexpr float SeedPx = 0.137f, SeedPy = 4.71f, SeedPz = 9.23f;
    static constexpr float SeedRx = 2.11f, SeedRy = 6.83f, SeedRz = 11.57f;

    /// About -1..1.
    static float Signed(float seed, float t);

    float impulseAmp = 0.0f;
};

}  // namespace GravenfoldGames::ZAVT
