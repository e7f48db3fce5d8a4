#pragma once

#include <string>

#include "Platform/Base/Asset.h"
#include "Platform/Base/Curve.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/RigidBody.h"

namespace GravenfoldGames::ZAVT {

/// How one airframe flies. Helicopters share it and read it afresh in every physics step.
class ZAVT_FlightConfig final : public Asset {
public:
    struct Settings {
        // Identity, for tools and menus
        std::string displayName = "New Helicopter";
        std::string archetypeTag = "Light Utility";

        // The body. A hub copies these once, when it is created
        float mass = 1500.0f;         ///< kg
        float linearDamping = 0.0f;   ///< 1/s, on top of `dragCoefficients`
        float angularDamping = 0.0f;  ///< 1/s, on top of `aeroAngularDamping`
        int solverIterations = 6;
        BodyInterpolation interpolation = BodyInterpolation::Interpolate;
        float maxAngularVelocity = 7.0f;  ///< rad/s

        // Main-rotor thrust
        float maxThrustToWeight = 1.6f;  ///< at full lever and full rotor speed
        /// Lever 0..1 to share of thrust.
        Curve collectiveThrustCurve = Curve::Line(0.0f, 0.0f, 1.0f, 1.0f);
        /// Rotor speed 0..1 to authority, which scales thrust, cyclic and pedals.
        Curve thrustVsRpmCurve = Curve::Smooth({{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 1.0f}});

        // Control response, at full cyclic
        float maxDiscTiltDeg = 8.0f;
        float discTiltResponse = 6.0f;   ///< 1/s
        float cyclicPitchAccel = 60.0f;  ///< deg/s²
        float cyclicRollAccel = 80.0f;   ///< deg/s²

        // Drag and stability
        Vec3 dragCoefficients{0.004f, 0.006f, 0.001f};  ///< 1/m, quadratic: sideways, vertical, ahead
        Vec3 aeroAngularDamping{1.5f, 0.8f, 1.5f};      ///< 1/s: pitch, yaw, roll

        // Anti-torque
        float reactionYawAccelAtHover = 20.0f;  ///< deg/s² at 100 % engine torque
        float pedalYawAccel = 45.0f;            ///< deg/s² at full pedal
        float translatingTendency = 0.0f;       ///< 0..1, the tail rotor's sideways push

        // Ground effect
        bool groundEffectEnabled = true;
        /// Height in rotor radii to lift factor. The last key sets how far down the rotor looks.
        Curve groundEffectCurve = Curve::Smooth({{0.0f, 1.18f}, {0.5f, 1.08f}, {1.0f, 1.02f}, {1.5f, 1.0f}});
        LayerMask groundEffectLayers = AllLayers;

        // Effective translational lift
        bool etlEnabled = true;
        /// Speed through the plane of the disc, m/s, to lift factor.
        Curve etlCurve = Curve::Smooth({{0.0f, 1.0f}, {8.0f, 1.02f}, {15.0f, 1.1f}, {30.0f, 1.12f}, {60.0f, 1.12f}});

        // From arcade to realistic
        float profileBlend = 0.25f;            ///< 0: every assist in full; 1: none, raw cyclic, rotor droop
        float attitudeAssistMaxAccel = 40.0f;  ///< deg/s² at the arcade end
        float maxAssistBankDeg = 25.0f;        ///< the bank or pitch that full cyclic asks of the assist
        float arcadeGroundEffectBoost = 1.1f;  ///< on the cushion, at the arcade end

        // Hover hold, while the controls are centred
        bool hoverHoldEnabled = true;
        float hoverHoldStrength = 1.2f;     ///< 1/s against horizontal drift
        float hoverHoldYawStrength = 3.5f;  ///< 1/s against yaw
        float hoverHoldMaxSpeed = 6.0f;     ///< m/s at which the drift damper has faded out

        // Attitude limits
        float maxBankDeg = 0.0f;              ///< 0 for no limit
        float maxPitchDeg = 0.0f;             ///< 0 for no limit
        float attitudeLimitStiffness = 5.0f;  ///< 1/s, the limit's natural frequency

        // Engine
        float startupDuration = 6.0f;  ///< s from the start to full drive
        /// Share of the start-up time to share of drive.
        Curve spoolCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        float shutdownDuration = 2.0f;        ///< s for the torque to fall to 0
        float rotorSpinDownDuration = 25.0f;  ///< s for the rotor to stop
        float startStopCooldown = 3.0f;       ///< s after a start or stop in which the next is ignored
        float governorResponse = 2.0f;        ///< 1/s at the realistic end
        float maxRpmDroop01 = 0.08f;          ///< at full load, at the realistic end
    };

    explicit ZAVT_FlightConfig(Settings authored) : Asset("ZAVT_FlightConfig"), settings(std::move(authored)) {}

    const std::string& DisplayName() const { return settings.displayName; }
    const std::string& ArchetypeTag() const { return settings.archetypeTag; }
    float Mass() const { return settings.mass; }
    float LinearDamping() const { return settings.linearDamping; }
    float AngularDamping() const { return settings.angularDamping; }
    int SolverIterations() const { return settings.solverIterations; }
    BodyInterpolation Interpolation() const { return settings.interpolation; }
    float MaxAngularVelocity() const { return settings.maxAngularVelocity; }
    float MaxThrustToWeight() const { return settings.maxThrustToWeight; }
    const Curve& CollectiveThrustCurve() const { return settings.collectiveThrustCurve; }
    const Curve& ThrustVsRpmCurve() const { return settings.thrustVsRpmCurve; }
    float MaxDiscTiltDeg() const { return settings.maxDiscTiltDeg; }
    float DiscTiltResponse() const { return settings.discTiltResponse; }
    float CyclicPitchAccel() const { return settings.cyclicPitchAccel; }
    float CyclicRollAccel() const { return settings.cyclicRollAccel; }
    const Vec3& DragCoefficients() const { return settings.dragCoefficients; }
    const Vec3& AeroAngularDamping() const { return settings.aeroAngularDamping; }
    float ReactionYawAccelAtHover() const { return settings.reactionYawAccelAtHover; }
    float PedalYawAccel() const { return settings.pedalYawAccel; }
    float TranslatingTendency() const { return settings.translatingTendency; }
    bool GroundEffectEnabled() const { return settings.groundEffectEnabled; }
    const Curve& GroundEffectCurve() const { return settings.groundEffectCurve; }
    LayerMask GroundEffectLayers() const { return settings.groundEffectLayers; }
    bool EtlEnabled() const { return settings.etlEnabled; }
    const Curve& EtlCurve() const { return settings.etlCurve; }
    float ProfileBlend() const { return settings.profileBlend; }
    float AttitudeAssistMaxAccel() const { return settings.attitudeAssistMaxAccel; }
    float MaxAssistBankDeg() const { return settings.maxAssistBankDeg; }
    float ArcadeGroundEffectBoost() const { return settings.arcadeGroundEffectBoost; }
    float HoverHoldStrength() const { return settings.hoverHoldStrength; }
    float HoverHoldYawStrength() const { return settings.hoverHoldYawStrength; }
    float HoverHoldMaxSpeed() const { return settings.hoverHoldMaxSpeed; }
    float MaxBankDeg() const { return settings.maxBankDeg; }
    float MaxPitchDeg() const { return settings.maxPitchDeg; }
    float AttitudeLimitStiffness() const { return settings.attitudeLimitStiffness; }
    float StartupDuration() const { return settings.startupDuration; }
    const Curve& SpoolCurve() const { return settings.spoolCurve; }
    float ShutdownDuration() const { return settings.shutdownDuration; }
    float RotorSpinDownDuration() const { return settings.rotorSpinDownDuration; }
    float StartStopCooldown() const { return settings.startStopCooldown; }
    float GovernorResponse() const { return settings.governorResponse; }
    float MaxRpmDroop01() const { return settings.maxRpmDroop01; }

    // What `profileBlend` comes to for each part of the aircraft

    float AttitudeAssist01() const { return 1.0f - ProfileBlend(); }
    float AutoTorqueCompensation01() const { return 1.0f - ProfileBlend(); }
    float HoverHold01() const { return settings.hoverHoldEnabled ? 1.0f - ProfileBlend() : 0.0f; }
    float RawCyclicScale() const { return ProfileBlend(); }
    float DroopScale() const { return ProfileBlend(); }

    /// 1/s; the governor is three times as quick at the arcade end.
    float EffectiveGovernorResponse() const {
        return Lerp(3.0f * GovernorResponse(), GovernorResponse(), Clamp01(ProfileBlend()));
    }

private:
    friend Insider;

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT
