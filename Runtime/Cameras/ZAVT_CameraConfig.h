#pragma once

#include <optional>

#include "Platform/Base/Asset.h"
#include "Platform/Base/Curve.h"
#include "Platform/Base/Insider.h"
#include "Platform/Physics/Layers.h"

namespace GravenfoldGames::ZAVT {

/// How a camera rig feels. Rigs share it and read it afresh in every frame. At its defaults it changes nothing but
/// that a crash shakes the camera and the orbit mode zooms.
class ZAVT_CameraConfig final : public Asset {
public:
    struct Settings {
        float smoothness = 0.0f;  ///< 0..1, for a game's own use; the kit does not read it

        // Free look around the aircraft
        bool orbitEnabled = false;       ///< for the chase mode; the orbit mode always orbits
        float orbitSensitivity = 0.15f;  ///< degrees per unit of look
        float pitchClampOrbit = 70.0f;   ///< degrees up and down, below 90
        float minDistance = 4.0f;        ///< m; this and the next three are for the orbit mode
        float maxDistance = 20.0f;       ///< m
        float defaultDistance = 10.0f;   ///< m
        float zoomSpeed = 1.0f;          ///< m per unit of zoom; 0 turns zoom off
        float recenterDelay = 2.5f;      ///< s without free look before the view drifts back
        float recenterRate = 3.0f;       ///< 1/s

        // The collision arm
        bool collisionEnabled = false;
        float probeRadius = 0.25f;            ///< m
        float minStandoff = 0.4f;             ///< m; a blocked arm gets no shorter than this
        LayerMask collisionMask = AllLayers;  ///< what blocks the arm
        bool pullInImmediate = true;          ///< otherwise it shortens as slowly as it extends
        float extendRate = 4.0f;              ///< 1/s

        // Roll
        float horizonLock01 = 0.0f;     ///< in the cockpit; 1 keeps the horizon level
        float bankRollFollow01 = 0.0f;  ///< outside; the share of the bank that the camera rolls with
        float bankRollLagRate = 4.0f;   ///< 1/s

        // The feel of acceleration
        float accelSwayGain = 0.0f;      ///< m per m/s², against the acceleration
        float accelSwayClamp = 0.5f;     ///< m
        float accelSwayRate = 4.0f;      ///< 1/s
        float accelSmoothRate = 8.0f;    ///< 1/s; the low-pass ahead of both sway and kick
        float fovKickGain = 0.0f;        ///< degrees per m/s² along the nose
        float fovKickDecay = 3.0f;       ///< 1/s
        float cockpitHeadSway01 = 0.0f;  ///< for a game's own use; the kit does not read it

        // Shake. The amplitudes add up to a plain number, which the two scales turn into metres and degrees
        bool shakeEnabled = false;  ///< a crash shakes the camera even without it
        float idleAmplitude = 0.0f;
        float rpmAmplitude = 0.0f;             ///< at full rotor speed
        float speedAmplitude = 0.0f;           ///< per m/s of airspeed
        float groundWashAmplitude = 0.0f;      ///< on the ground
        float groundWashHeight = 10.0f;        ///< m at which the wash has faded out
        float frequency = 8.0f;                ///< 1/s
        float posAmpScale = 0.03f;             ///< m
        float rotAmpScale = 0.4f;              ///< degrees
        float shakeClampVsClearance01 = 0.5f;  ///< share of the arm's clearance that the shake may use

        // Crashes
        float crashImpulseScale = 0.02f;  ///< amplitude per m/s of impact
        float impulseDecayRate = 3.0f;    ///< 1/s
        float maxImpulseAmplitude = 1.0f;

        // Changes of mode
        float blendDuration = 0.0f;  ///< s; 0 cuts
        /// Progress 0..1 to the weight of the new mode. Without one the blend is linear.
        std::optional<Curve> blendCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    };

    explicit ZAVT_CameraConfig(Settings authored) : Asset("ZAVT_CameraConfig"), settings(std::move(authored)) {}

    float Smoothness() const { return settings.smoothness; }
    bool OrbitEnabled() const { return settings.orbitEnabled; }
    float OrbitSensitivity() const { return settings.orbitSensitivity; }
    float PitchClampOrbit() const { return settings.pitchClampOrbit; }
    float MinDistance() const { return settings.minDistance; }
    float MaxDistance() const { return settings.maxDistance; }
    float DefaultDistance() const { return settings.defaultDistance; }
    float ZoomSpeed() const { return settings.zoomSpeed; }
    float RecenterDelay() const { return settings.recenterDelay; }
    float RecenterRate() const { return settings.recenterRate; }
    bool CollisionEnabled() const { return settings.collisionEnabled; }
    float ProbeRadius() const { return settings.probeRadius; }
    float MinStandoff() const { return settings.minStandoff; }
    LayerMask CollisionMask() const { return settings.collisionMask; }
    bool PullInImmediate() const { return settings.pullInImmediate; }
    float ExtendRate() const { return settings.extendRate; }
    float HorizonLock01() const { return settings.horizonLock01; }
    float BankRollFollow01() const { return settings.bankRollFollow01; }
    float BankRollLagRate() const { return settings.bankRollLagRate; }
    float AccelSwayGain() const { return settings.accelSwayGain; }
    float AccelSwayClamp() const { return settings.accelSwayClamp; }
    float AccelSwayRate() const { return settings.accelSwayRate; }
    float AccelSmoothRate() const { return settings.accelSmoothRate; }
    float FovKickGain() const { return settings.fovKickGain; }
    float FovKickDecay() const { return settings.fovKickDecay; }
    float CockpitHeadSway01() const { return settings.cockpitHeadSway01; }
    bool ShakeEnabled() const { return settings.shakeEnabled; }
    float IdleAmplitude() const { return settings.idleAmplitude; }
    float RpmAmplitude() const { return settings.rpmAmplitude; }
    float SpeedAmplitude() const { return settings.speedAmplitude; }
    float GroundWashAmplitude() const { return settings.groundWashAmplitude; }
    float GroundWashHeight() const { return settings.groundWashHeight; }
    float Frequency() const { return settings.frequency; }
    float PosAmpScale() const { return settings.posAmpScale; }
    float RotAmpScale() const { return settings.rotAmpScale; }
    float ShakeClampVsClearance01() const { return settings.shakeClampVsClearance01; }
    float CrashImpulseScale() const { return settings.crashImpulseScale; }
    float ImpulseDecayRate() const { return settings.impulseDecayRate; }
    float MaxImpulseAmplitude() const { return settings.maxImpulseAmplitude; }
    float BlendDuration() const { return settings.blendDuration; }
    const std::optional<Curve>& BlendCurve() const { return settings.blendCurve; }

private:
    friend Insider;

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT
