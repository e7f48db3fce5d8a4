/*
 * Builds helicopters under scripted command, and steers, resets and destroys them. SpawnRig makes
 * a rig and answers with references to its parts. BuildRig keeps those of the bench rig in the
 * harness's members, which ResetRig, SetEngineCommand and the two hold commands rely on, so it has
 * to run before them. The static routines work on whatever rig they are given.
 */
#include "ZAVT_QA/ZAVT_TestHarness.h"

#include "ZAVT_QA/NamedMembers.h"
#include "ZAVT_QA/RigParts.h"
#include "ZAVT_QA/Waits.h"

namespace GravenfoldGames::ZAVT::QA {

namespace {

constexpr Vec3 BenchSpawn{0.0f, ZAVT_TestHarness::SpawnAltitude, 0.0f};

/// The cyclic, -1..1, that closes an error which is already shrinking at `closingRate` (rad/s).
float HoldCommand(float errorDeg, float closingRate) {
    constexpr float PerDegree = 0.08f;
    constexpr float PerDegreePerSecond = 0.02f;
    // The rate term brakes the approach: 10 degrees off while closing at 0.2 rad/s gives 0.8 -
    // 0.23 = 0.57. With no rotation, the command saturates from 12.5 degrees on.
    return ClampSigned(errorDeg * PerDegree - closingRate * RadToDeg * PerDegreePerSecond);
}

}  // namespace

ZAVT_TestHarness::RigRefs ZAVT_TestHarness::SpawnRig(std::string name, const Vec3& spawn, RigOptions options) {
    // Parts are added and set while the root is inactive, so that startOnAwake, the flight config
    // and the rotor role are in place before it is activated.
    SceneObject& root = CreateInactive(GetScene(), std::move(name), {spawn});
    AddFuselage(root);
    auto& hub = root.Add<ZAVT_Helicopter>();
    auto& commands = root.Add<ZAVT_ScriptedInput>();

    Ref<ZAVT_Engine> engine;
    if (options.withEngine) {
        engine = root.Add<ZAVT_Engine>();
        SetByName(*engine, "startOnAwake", options.engineStartOnAwake);
    }

    const auto config = MakeAsset<ZAVT_FlightConfig>();
    config->SetName("ZAVT_BenchConfig");
    SetByName(hub, "flightConfig", config);
    SetConfigFloat(*config, "profileBlend", 1.0f);

    AddMainRotor(root);
    if (options.withTail) {
        auto& tail = root.CreateChild("TailRotor", {{0.0f, 0.0f, -3.0f}}).Add<ZAVT_Rotor>();
        SetByName(tail, "rotorRole", ZAVT_RotorRole::Tail);
    }

    root.SetActive(true);
    return {hub, hub.RigidBody(), commands, engine, root};
}

void ZAVT_TestHarness::BuildRig() {
    // With the default options the bench rig gets neither an engine component nor a tail rotor. An
    // earlier rig is not destroyed here, only forgotten.
    const RigRefs bench = SpawnRig(Airframe, BenchSpawn, {});
    heli = bench.heli;
    rigid = bench.rigid;
    input = bench.input;
    rig = bench.root;
    SwitchOffExtraLift(bench.Config());
}

void ZAVT_TestHarness::ResetRig() {
    // Pose, motion and commands go back to the start, but what a suite changed in the flight
    // config stays changed.
    rig->SetPose(BenchSpawn, IdentityRotation);
    rigid->SetLinearVelocity(Vec3(0.0f));
    rigid->SetAngularVelocity(Vec3(0.0f));
    input->SetCommandCollective(0.0f);
    input->SetCommandPedal(0.0f);
    input->SetCommandCyclic(Vec2(0.0f));
    SetEngineCommand(1.0f);
}

void ZAVT_TestHarness::TeardownRig() {
    if (rig) rig->Destroy();
    heli = nullptr;
    rigid = nullptr;
    input = nullptr;
    rig = nullptr;
}

void ZAVT_TestHarness::EnsureGround() {
    constexpr const char* Name = "ZAVT_QA_Ground";
    // Looked up by name, so later runs reuse the plane, which TeardownRig leaves standing.
    if (!GetScene().FindObject(Name)) CreatePlane(GetScene(), Name, {.scale = {100.0f, 1.0f, 100.0f}});
}

void ZAVT_TestHarness::SetConfigFloat(ZAVT_FlightConfig& config, std::string_view field, float value) {
    SetByName(config, field, value);
}

void ZAVT_TestHarness::SetConfigFlag(ZAVT_FlightConfig& config, std::string_view field, bool value) {
    SetByName(config, field, value);
}

void ZAVT_TestHarness::SwitchOffExtraLift(ZAVT_FlightConfig& config) {
    SetConfigFlag(config, "groundEffectEnabled", false);
    SetConfigFlag(config, "etlEnabled", false);
}

void ZAVT_TestHarness::SetEngineCommand(float drive01) {
    CallByName(*heli, "SetEngineRpm01Command", drive01);
}

float ZAVT_TestHarness::PitchHoldCommand(float targetPitchUpDeg) const {
    // The error runs from the target to the present angle, the reverse of roll: level, with a
    // target of 10 degrees up and no rotation, the command is -0.8.
    return HoldCommand(heli->PitchAngle() - targetPitchUpDeg, heli->BodyAngularRates().x);
}

float ZAVT_TestHarness::RollHoldCommand(float targetRollRightDeg) const {
    return HoldCommand(targetRollRightDeg - heli->RollAngle(), -heli->BodyAngularRates().z);
}

Routine ZAVT_TestHarness::ResetYawAndSettle(RigRefs r, float seconds) {
    r.root->SetRotation(IdentityRotation);
    r.rigid->SetAngularVelocity(Vec3(0.0f));
    co_await TimedPhase(seconds);
}

Routine ZAVT_TestHarness::SampleEtl(RigRefs r, float speed, float& factor) {
    r.root->SetPose(EtlSampleSpot, IdentityRotation);
    r.rigid->SetLinearVelocity(Axis::Forward * speed);
    r.rigid->SetAngularVelocity(Vec3(0.0f));
    co_await WaitTicks(2);
    // Written only after the two ticks, so the caller's variable has to live until the routine
    // ends.
    factor = r.heli->ETLFactor();
}

}  // namespace GravenfoldGames::ZAVT::QA
