#pragma once

#include "Platform/Base/Curve.h"
#include "Runtime/Core/ZAVT_Damp.h"
#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

enum class ZAVT_RotorRole { Main = 0, Tail = 1 };

/// Turns the engine's drive and the pilot's commands into forces. A main rotor lifts, pitches and rolls the aircraft
/// and twists it against the engine's torque; a tail rotor yaws it. Both work along the axes of their own object,
/// so a tail rotor's object stays upright and only its `spinningMesh` lies on its side.
class ZAVT_Rotor final : public ZAVT_Module {
public:
    struct Settings {
        ZAVT_RotorRole rotorRole = ZAVT_RotorRole::Main;
        Ref<SceneObject> hub{};      ///< where the thrust acts; none means the rotor's own object
        float rotorRadius = 5.0f;    ///< m; sets the reach of ground effect
        float governedRpm = 400.0f;  ///< at full drive
        float spinDirection = 1.0f;  ///< on the reaction torque: +1 turns the nose right, -1 left
        Ref<SceneObject> spinningMesh{};
        Vec3 spinAxis = Axis::Up;  ///< in the mesh's own frame
    };

    explicit ZAVT_Rotor(Settings authored) : settings(std::move(authored)) {}

    ZAVT_RotorRole Role() const { return settings.rotorRole; }
    float RotorRadius() const { return settings.rotorRadius; }
    float Rpm01() const { return rpm01; }

    int TickOrder() const override { return ZAVT_TickOrder::Rotor; }
    void Initialize(ZAVT_Helicopter& owner) override;
    void OnFixedTick(float fixedDt) override;
    void OnFrameTick(float dt) override;

private:
    friend Insider;

    /// What the stages of one physics step have in common.
    struct Step {
        ZAVT_Helicopter& heli;
        const ZAVT_FlightConfig& config;
        RigidBody& body;
        Quat rotation;    ///< of the rotor's object, in the world
        Vec3 shaft;       ///< the up axis of that object, about which the rotor turns and the yaw acts
        float authority;  ///< 0..1, what the rotor can do at its present speed
    };

    void ApplyMainRotor(const Step& step, const Vec3& position, float fixedDt);
    Vec3 ThrustPoint(const Step& step, const Vec3& position) const;
    void TiltDisc(const Step& step, float fixedDt);
    float ComputeGroundEffect(const Step& step, const Vec3& thrustPoint) const;
    static float ComputeEtl(const Step& step);
    void ApplyThrust(const Step& step, const Vec3& thrustPoint, float fullLeverToWeight) const;
    static void ApplyCyclic(const Step& step);
    void PublishHoverHint(const Step& step, float fullLeverToWeight);
    /// The time in 0..1 at which the collective curve, which rises over 0..1, first reaches `y`: 0 for a `y` of 0 or
    /// less, 1 for one of 1 or more, and otherwise as `ZAVT_Helicopter::CollectiveReaching01` finds it.
    static float InverseEvaluate01(const ZAVT_Helicopter& heli, float y);
    void ApplyReactionTorque(const Step& step) const;
    static void ApplyTailRotor(const Step& step);

    Settings settings;
    float rpm01 = 0.0f;
    Vec2 discTiltDeg{0.0f};  ///< x forward, y to the right
    ZAVT_Damp::SteadyEase discTiltEase;
};

}  // namespace GravenfoldGames::ZAVT
