#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Base/Event.h"
#include "Platform/Physics/Contact.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/RigidBody.h"
#include "Runtime/Configs/ZAVT_FlightConfig.h"
#include "Runtime/Core/ZAVT_AssistActivity.h"
#include "Runtime/Core/ZAVT_EngineState.h"
#include "Runtime/Core/ZAVT_ImpactData.h"
#include "Runtime/Core/ZAVT_Module.h"

namespace GravenfoldGames::ZAVT {

class ZAVT_BoundaryZone;

/// The hub of one aircraft. In each physics step it ticks its modules in order, adds the airframe's drag and the pilot
/// assists, and takes the telemetry that everything else reads.
///
/// The bodies advance after the hub's step, so the telemetry describes the aircraft just before the latest advance.
class ZAVT_Helicopter final : public Component, public ContactListener {
public:
    static constexpr bool OnePerObject = true;
    using Required = GravenfoldGames::RigidBody;

    static constexpr int MaxBufferedImpacts = 16;
    static constexpr int MaxGroundProbeIterations = 8;
    static constexpr float AttitudeLimitSoftStart = 0.85f;  ///< share of a limit at which it begins to push back

    struct Settings {
        std::shared_ptr<ZAVT_FlightConfig> flightConfig{};  ///< without one the aircraft is a dead weight
        LayerMask groundMask = AllLayers;                   ///< what the ground probe takes for ground
        float groundProbeRange = 1000.0f;                   ///< m
        float groundedThreshold = 1.5f;                     ///< m from the centre of mass to the ground
        float seaLevelY = 0.0f;                             ///< m, world
        Ref<SceneObject> cockpitCameraPivot{};              ///< the pilot's eye
    };

    explicit ZAVT_Helicopter(Settings authored);

    /// Empty until the hub has been created.
    const Ref<GravenfoldGames::RigidBody>& RigidBody() const { return rigid; }
    const std::shared_ptr<ZAVT_FlightConfig>& FlightConfig() const { return settings.flightConfig; }
    const Ref<SceneObject>& CockpitCameraPivot() const { return settings.cockpitCameraPivot; }

    /// Initialises the module at once. During a pass, changes to the list wait for the next pass.
    void RegisterModule(const Ref<ZAVT_Module>& module);
    void UnregisterModule(const Ref<ZAVT_Module>& module);

    void NotifyBoundaryEnter(const Ref<ZAVT_BoundaryZone>& zone);

    /// How far it is straight down to the first collider that is not the aircraft's own. Nothing if there is none in
    /// reach, or too many of its own are in the way.
    std::optional<float> DistanceToGround(const Vec3& origin, float reach, LayerMask layers) const;

    /// The share of the lever's travel, 0..1, at which the flight configuration's collective curve first reaches
    /// `thrust01` of full thrust, straight between 64 samples of the curve; 1 where it never does. Only with a flight
    /// configuration.
    float CollectiveReaching01(float thrust01) const;

    // The new state is stored before its event is raised.
    EventOf<ZAVT_Helicopter, ZAVT_EngineState> OnEngineStateChanged;
    EventOf<ZAVT_Helicopter, float> OnCrashed;  ///< with the impact speed, m/s
    EventOf<ZAVT_Helicopter> OnRespawned;
    EventOf<ZAVT_Helicopter, ZAVT_BoundaryZone&> OnBoundaryEnter;
    EventOf<ZAVT_Helicopter, bool> OnInputLockChanged;  ///< with whether flight input is now locked

    // Telemetry

    /// m, of the centre of mass; at most the probe's range.
    float AltitudeAGL() const { return telemetry.altitudeAGL; }

    float AltitudeMSL() const { return telemetry.altitudeMSL; }      ///< m, of the object's origin
    float Airspeed() const { return telemetry.airspeed; }            ///< m/s
    float GroundSpeed() const { return telemetry.groundSpeed; }      ///< m/s
    float VerticalSpeed() const { return telemetry.verticalSpeed; }  ///< m/s, positive up
    float Heading() const { return telemetry.heading; }              ///< degrees 0..360, clockwise from world +z
    float PitchAngle() const { return telemetry.pitchAngle; }        ///< degrees, positive nose up
    float RollAngle() const { return telemetry.rollAngle; }          ///< degrees, positive right side down
    const Quat& Attitude() const { return telemetry.attitude; }
    bool IsGrounded() const { return telemetry.isGrounded; }

    /// rad/s about the body's axes: x lowers the nose, y turns it right, z lowers the left side. Mind that x and z run
    /// against `PitchAngle` and `RollAngle`.
    const Vec3& BodyAngularRates() const { return telemetry.bodyAngularRates; }

    /// m/s², world. It is the change of velocity: zero in a hover, gravity in free fall.
    const Vec3& Acceleration() const { return telemetry.acceleration; }

    ZAVT_AssistActivity AssistActivity() const { return assistActivity; }

    // The pilot's commands, each -1..1

    float Collective() const { return commands.collective; }  ///< -1 is the lever fully down
    float Pedal() const { return commands.pedal; }            ///< positive turns the nose right
    Vec2 Cyclic() const { return commands.cyclic; }           ///< positive x rolls right, positive y lowers the nose
    bool IsInputLocked() const { return inputLocked; }

    // From the engine

    ZAVT_EngineState EngineState() const { return engineState; }
    float EngineRpm01Command() const { return drive.rpm01Command; }  ///< share of governed speed; 1 without an engine
    float TorquePercent() const { return drive.torquePercent; }
    float GovernorDroop() const { return drive.governorDroop; }  ///< share of governed speed lost under load

    // From the rotors

    float MainRotorRPM() const { return rotors.mainRpm; }
    float TailRotorRPM() const { return rotors.tailRpm; }
    float RotorRPMNormalized() const { return rotors.rpmNormalized; }       ///< 0..1
    Vec2 DiscTilt() const { return rotors.discTilt; }                       ///< degrees; x forward, y to the right
    float GroundEffectFactor() const { return rotors.groundEffectFactor; }  ///< on the lift, at least 1
    float ETLFactor() const { return rotors.etlFactor; }                    ///< translational lift, at least 1
    bool IsInGroundEffect() const { return rotors.isInGroundEffect; }
    float HoverCollectiveHint() const { return rotors.hoverCollectiveHint; }    ///< where thrust would equal weight
    float ReactionTorqueDemand() const { return rotors.reactionTorqueDemand; }  ///< 0..1 of the pedals' authority

    /// No module sets this. The HUD derives its own warning from `RotorRPMNormalized`.
    bool LowRotorRPMWarning() const { return rotors.lowRpmWarning; }

private:
    // Only the kit's own modules write the hub's values and raise its events.
    friend class ZAVT_Damage;
    friend class ZAVT_Engine;
    friend class ZAVT_InputManager;
    friend class ZAVT_Rotor;
    friend class ZAVT_ScriptedInput;
    friend Insider;

    struct Telemetry {
        float altitudeAGL = 0.0f;
        float altitudeMSL = 0.0f;
        float airspeed = 0.0f;
        float groundSpeed = 0.0f;
        float verticalSpeed = 0.0f;
        float heading = 0.0f;
        float pitchAngle = 0.0f;
        float rollAngle = 0.0f;
        Quat attitude{0.0f, 0.0f, 0.0f, 0.0f};
        Vec3 bodyAngularRates{0.0f};
        Vec3 acceleration{0.0f};
        bool isGrounded = false;
    };

    struct Commands {
        float collective = 0.0f;
        float pedal = 0.0f;
        Vec2 cyclic{0.0f};
    };

    struct Drive {
        float rpm01Command = 1.0f;
        float torquePercent = 0.0f;
        float governorDroop = 0.0f;
    };

    struct Rotors {
        float mainRpm = 0.0f;
        float tailRpm = 0.0f;
        float rpmNormalized = 0.0f;
        Vec2 discTilt{0.0f};
        float groundEffectFactor = 1.0f;
        float etlFactor = 1.0f;
        float hoverCollectiveHint = 0.0f;
        float reactionTorqueDemand = 0.0f;
        bool isInGroundEffect = false;
        bool lowRpmWarning = false;
    };

    // For the modules
    void SetEngineRpm01Command(float share) { drive.rpm01Command = share; }
    std::span<const ZAVT_ImpactData> ImpactsSinceLastStep() const { return impacts; }
    void RaiseEngineStateChanged(ZAVT_EngineState state);
    void RaiseCrashed(float impactMagnitude) { OnCrashed.Raise(impactMagnitude); }
    void RaiseRespawned() { OnRespawned.Raise(); }
    void TelemetryAfterTeleport();
    void RaiseInputLockChanged(bool locked);

    // Life cycle and dispatch
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void ApplyRigidBodyTuning();
    void DiscoverModules();
    void InsertSorted(const Ref<ZAVT_Module>& module);
    void FlushPendingModuleChanges();
    template <class Visitor>
    void Dispatch(Visitor visit);
    void TickModules(void (ZAVT_Module::*hook)(float));

    // Telemetry
    void RecomputeTelemetry();
    /// From the centre of mass, with the object's true pose in the world.
    void ProbeGround(const Transform& frame);

    /// The aircraft's own axes in the world, for one attitude.
    struct Axes {
        static Axes Of(const Quat& rotation) {
            return {rotation, rotation * Axis::Right, rotation * Axis::Up, rotation * Axis::Forward};
        }

        Quat rotation;
        Vec3 right, up, forward;
    };
    /// `Axes::Of(rotation)`, to the last bit. The dynamics and the telemetry of a step mostly see the same attitude, so
    /// the axes of the last one asked for are kept, and taken anew when the rotation differs from it in any bit: the
    /// same bits turn into the same axes, and a -0 or a NaN matches only itself. The sanitize build holds every
    /// answer against axes taken afresh.
    const Axes& AxesOf(const Quat& rotation);

    // Airframe dynamics
    void FixedDynamicsStep();
    // Each stage takes the body and, where it needs them, the frame and the velocity (m/s, world) of the step.
    void ApplyDragAndDamping(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body, const Transform& frame,
                             const Vec3& velocity);
    /// About the aircraft's own right and forward axes, in the world.
    void ApplyAttitudeAssist(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body, const Vec3& right,
                             const Vec3& forward);
    void ApplyDriftDamper(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body, const Vec3& velocity);
    void ApplyYawDamper(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body, const Vec3& up);
    void ApplyAttitudeLimit(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body, float limitDeg,
                            float angleDeg, float rate, const Vec3& axis);

    Settings settings;
    Ref<GravenfoldGames::RigidBody> rigid;
    const Physics* physics = nullptr;
    /// Around the probes below the aircraft; only spares their walks of the world, so asking still changes nothing.
    mutable RayNeighbourhood groundNeighbourhood;
    /// Of the configuration's collective curve; only spares the curve's own search, so asking still changes nothing.
    mutable SampledCurve01 collectiveSamples;

    std::vector<Ref<ZAVT_Module>> modules;  ///< by tick order, equals in the order of registration
    std::vector<Ref<ZAVT_Module>> pendingAdds, pendingRemovals;
    std::vector<ZAVT_ImpactData> impacts;  ///< since the last completed step, in the order of arrival
    bool dispatching = false;
    bool pruneScheduled = false;

    Axes axes = Axes::Of(IdentityRotation);  ///< of the attitude last asked for, see `AxesOf`
    Telemetry telemetry;
    Vec3 prevVelForAccel{0.0f};  ///< m/s, when the telemetry was last taken
    bool hasAccelPrev = false;
    Commands commands;
    Drive drive;
    Rotors rotors;
    ZAVT_EngineState engineState = ZAVT_EngineState::Off;
    ZAVT_AssistActivity assistActivity = ZAVT_AssistActivity::None;
    bool inputLocked = false;
};

/// The bank of a frame in degrees, positive with its right side down, and beyond ±90 when inverted.
float BankAngleOf(const Transform& frame);
/// The same, from the frame's right and up axes in the world.
float BankAngleOf(const Vec3& right, const Vec3& up);

}  // namespace GravenfoldGames::ZAVT
