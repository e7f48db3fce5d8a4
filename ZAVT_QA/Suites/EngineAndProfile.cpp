/*
 * Runs the engine through start, load and stop, then compares flight at the two ends of the
 * profile blend. Each rig is spawned for its phase, driven through its input and destroyed after
 * its last reading. Measured values go against the suite's stored baseline, while conditions must
 * hold whatever the baseline says. The engine part times the start step by step, and the profile
 * part sets each configuration a tick before it flies.
 */
#include "ZAVT_QA/Waits.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::QA {

// The engine spools up in its own time, droops under load and runs down when it is stopped.
Routine ZAVT_TestHarness::SuiteF07(ZAVT_TestReport& report) {
    const RigRefs r = SpawnRig("ZAVT_EngineRig", {1000.0f, 30.0f, 1000.0f}, {.withEngine = true});
    // A kinematic body isn't moved by forces, so full collective later loads the rotor without
    // lifting the rig away.
    r.rigid->SetKinematic(true);
    co_await NextPhysicsStep();

    ZAVT_TestSuiteResult s{"F-07"};
    const Baseline bl = LoadBaseline(s.id);
    AddCondition(s, "startsOff", r.heli->EngineState() == ZAVT_EngineState::Off);

    r.engine->StartEngine();
    // The loop below needs an end even if the engine never reaches Running, so it gets the
    // configured duration and four seconds more.
    const float spoolBudget = r.Config().StartupDuration() + 4.0f;  // s
    std::optional<float> rpmAt1s, spoolTime;
    for (float t = 0.0f; t < spoolBudget && r.heli->EngineState() != ZAVT_EngineState::Running;) {
        t += FixedStep();
        // Only the first reading at or after one second is kept. If the loop ends earlier there is
        // none, and noInstantOn fails.
        if (!rpmAt1s && t >= 1.0f) rpmAt1s = r.heli->RotorRPMNormalized();
        if (!spoolTime && r.heli->RotorRPMNormalized() >= 0.99f) spoolTime = t;
        co_await NextPhysicsStep();
    }
    AddBaselined(s, bl, "rpmAt1s", rpmAt1s.value_or(0.0f), 0.2f);
    AddCondition(s, "noInstantOn", rpmAt1s && *rpmAt1s < 0.6f);
    // A spool that never reaches 0.99 is recorded as having taken the whole budget.
    AddBaselined(s, bl, "spoolTime_s", spoolTime.value_or(spoolBudget), 1.5f);
    AddCondition(s, "reachedRunning", r.heli->EngineState() == ZAVT_EngineState::Running);

    r.input->SetCommandCollective(1.0f);
    co_await TimedPhase(2.0f);
    AddBaselined(s, bl, "governorDroop01", r.heli->GovernorDroop(), 0.05f);
    AddCondition(s, "droopUnderLoad", r.heli->GovernorDroop() > 0.001f);

    r.input->SetCommandCollective(0.0f);
    // Read before the stop, as the decay is measured from here: from 1.0 the speed must fall below
    // 0.95 within three seconds.
    const float rpmAtCut = r.heli->RotorRPMNormalized();
    r.engine->StopEngine();
    co_await TimedPhase(3.0f);
    AddCondition(s, "shutdownDecays", r.heli->RotorRPMNormalized() < rpmAtCut - 0.05f);
    AddBaselined(s, bl, "rpmAfter3sShutdown", r.heli->RotorRPMNormalized(), 0.1f);

    FinishSuite(report, s);
    r.root->Destroy();
}

// At the arcade end the cyclic asks for an attitude and the torque is taken care of; at the realistic end it is raw.
Routine ZAVT_TestHarness::SuiteF08(ZAVT_TestReport& report) {
    constexpr Vec2 HalfForward{0.0f, 0.5f}, Centred{0.0f};
    // This is a plain function that returns a routine: the cyclic is set at the call, and the
    // collective follows the hover hint on each step. The callback holds its own copy of the rig's
    // references, so it doesn't rely on the parameter after the return.
    const auto flyAtHoverTrim = [](const RigRefs& r, Vec2 cyclic, float seconds) {
        r.input->SetCommandCyclic(cyclic);
        return TimedPhase(seconds, [r] { r.input->SetCommandCollective(r.heli->HoverCollectiveHint()); });
    };

    ZAVT_TestSuiteResult s{"F-08"};
    const Baseline bl = LoadBaseline(s.id);

    const RigRefs arcade = SpawnRig("ZAVT_ArcadeRig", {400.0f, 30.0f, -400.0f}, {});
    SwitchOffExtraLift(arcade.Config());
    SetConfigFloat(arcade.Config(), "profileBlend", 0.0f);
    co_await WaitTicks(1);
    co_await flyAtHoverTrim(arcade, HalfForward, 6.0f);
    const float pitch = arcade.heli->PitchAngle();
    AddBaselined(s, bl, "arcadeHeldPitch_deg", pitch, 5.0f);
    // Forward cyclic gives a negative pitch. The aircraft must lean, yet hold between 5 and 25
    // degrees nose down.
    AddCondition(s, "arcadeAutoLevels", pitch > -25.0f && pitch < -5.0f);
    AddCondition(s, "arcadeStable", arcade.PitchRateDps() < 8.0f);

    co_await flyAtHoverTrim(arcade, Centred, 4.0f);
    AddCondition(s, "arcadeReturnsLevel", std::abs(arcade.heli->PitchAngle()) < 4.0f);
    arcade.root->Destroy();

    // This one tumbles and falls. It starts high, so that it is judged in the air and not by how its wreck lies.
    const RigRefs realistic = SpawnRig("ZAVT_RealisticRig", {400.0f, 500.0f, -200.0f}, {});
    SwitchOffExtraLift(realistic.Config());
    co_await WaitTicks(1);
    co_await flyAtHoverTrim(realistic, HalfForward, 6.0f);
    // Either sign of tumbling is enough, since an aircraft that is turning over may be near level
    // at the moment it is read.
    AddCondition(s, "realisticRaw", realistic.PitchRateDps() > 15.0f || std::abs(realistic.heli->PitchAngle()) > 30.0f);
    realistic.root->Destroy();

    const RigRefs torque =
        SpawnRig("ZAVT_ArcadeTorqueRig", {400.0f, 30.0f, 0.0f}, {.withEngine = true, .engineStartOnAwake = true});
    SwitchOffExtraLift(torque.Config());
    SetConfigFloat(torque.Config(), "profileBlend", 0.0f);
    // Only the position is frozen, so the rig can't climb under 0.8 collective but is still free
    // to yaw.
    torque.rigid->SetPositionFrozen(true);
    torque.input->SetCommandCollective(0.8f);
    co_await ResetYawAndSettle(torque, SettleSeconds);
    AddCondition(s, "arcadeTorqueComp", torque.YawRateDps() < 2.0f);
    // A low yaw rate alone could also mean that there was little torque; the flag shows that the
    // assist was at work.
    AddCondition(s, "compFlagSet", HasAny(torque.heli->AssistActivity(), ZAVT_AssistActivity::TorqueCompensation));
    torque.root->Destroy();

    FinishSuite(report, s);
}

}  // namespace GravenfoldGames::ZAVT::QA
