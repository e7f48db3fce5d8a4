/*
 * Measures main rotor torque, ground effect and translational lift, each on a rig spawned for its
 * suite. Influences that would blur a reading are taken out first, by config switches or by
 * holding the body. Readings with the effect present come before those with it switched off, and
 * the latter show that the config really governs it. Config changes last for the rest of a suite,
 * so the order of the steps matters.
 */
#include "ZAVT_QA/Waits.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::QA {

namespace {

bool IsUnity(float factor, float within = 0.01f) {
    return std::abs(factor - 1.0f) < within;
}

}  // namespace

// The main rotor's torque yaws the aircraft, the pedals yaw it too, and the one can cancel the other.
Routine ZAVT_TestHarness::SuiteF04(ZAVT_TestReport& report) {
    constexpr float HeavyCollective = 0.8f;

    const RigRefs r = SpawnRig("ZAVT_AntiTorqueRig", {-1000.0f, 30.0f, 1000.0f},
                               {.withEngine = true, .engineStartOnAwake = true, .withTail = true});
    SwitchOffExtraLift(r.Config());
    // Heavy collective would otherwise carry the rig away. Only the position is frozen, so it can
    // still yaw.
    r.rigid->SetPositionFrozen(true);
    co_await NextPhysicsStep();

    ZAVT_TestSuiteResult s{"F-04"};
    const Baseline bl = LoadBaseline(s.id);

    r.input->SetCommandCollective(HeavyCollective);
    co_await ResetYawAndSettle(r, SettleSeconds);
    const float reactionYawRate = r.YawRateDps();
    // The direction is kept for the pedal that is to work against it later. The torque below is
    // likewise read now, while the heavy collective is still on.
    const float reactionSign = r.heli->BodyAngularRates().y < 0.0f ? -1.0f : 1.0f;
    const float torque01 = r.heli->TorquePercent() * 0.01f;
    AddBaselined(s, bl, "reactionYawRate_dps", reactionYawRate, 6.0f);
    AddCondition(s, "reactionPresent", reactionYawRate > 1.0f);

    SetConfigFloat(r.Config(), "reactionYawAccelAtHover", 0.0f);
    co_await ResetYawAndSettle(r, SettleSeconds);
    AddCondition(s, "reactionTogglesOff", r.YawRateDps() < 0.5f);

    // Puts a reaction back after the zero above, since the countering pedal is worked out from
    // this value. The collective is at zero meanwhile, so that the pedal is measured by itself.
    SetConfigFloat(r.Config(), "reactionYawAccelAtHover", 20.0f);
    r.input->SetCommandCollective(0.0f);
    r.input->SetCommandPedal(1.0f);
    co_await ResetYawAndSettle(r, SettleSeconds);
    AddBaselined(s, bl, "pedalYawRate_dps", r.YawRateDps(), 8.0f);
    AddCondition(s, "pedalAuthority", r.YawRateDps() > 1.0f);

    const float reaction = r.Config().ReactionYawAccelAtHover() * torque01;  // deg/s²
    const float fullPedal = r.Config().PedalYawAccel();                      // deg/s²
    r.input->SetCommandCollective(HeavyCollective);
    // Takes the share of full pedal that matches the reaction, with the opposite sign. A torque of
    // 60% gives 20 * 0.6 = 12°/s², and with a full pedal of 40°/s² the command is 0.3. A reaction
    // stronger than the pedal is met with full pedal, and a pedal without effect stays centred,
    // which avoids a division by zero.
    r.input->SetCommandPedal(fullPedal > 0.0f ? -reactionSign * Clamp01(reaction / fullPedal) : 0.0f);
    co_await ResetYawAndSettle(r, SettleSeconds);
    AddCondition(s, "pedalCounters", r.YawRateDps() < 0.5f * reactionYawRate);

    FinishSuite(report, s);
    r.root->Destroy();
}

// The cushion is there close to the ground, and neither high above it nor when it is switched off.
Routine ZAVT_TestHarness::SuiteF05(ZAVT_TestReport& report) {
    constexpr Vec3 Low{300.0f, 1.0f, 0.0f}, High{300.0f, 100.0f, 0.0f};

    const RigRefs r = SpawnRig("ZAVT_GroundEffectRig", Low, {});
    SetConfigFlag(r.Config(), "etlEnabled", false);
    // Keeps the rig at the height it is given, so the factor depends on the placement and not on a
    // fall or climb.
    r.rigid->SetKinematic(true);

    ZAVT_TestSuiteResult s{"F-05"};
    const Baseline bl = LoadBaseline(s.id);

    co_await WaitTicks(3);
    AddBaselined(s, bl, "igeFactorLow", r.heli->GroundEffectFactor(), 0.05f);
    AddCondition(s, "igeBoostsLow", r.heli->GroundEffectFactor() > 1.01f);
    AddCondition(s, "inGroundEffectLow", r.heli->IsInGroundEffect());

    r.root->SetPosition(High);
    co_await WaitTicks(3);
    AddCondition(s, "igeUnityHigh", IsUnity(r.heli->GroundEffectFactor()));
    AddCondition(s, "outGroundEffectHigh", !r.heli->IsInGroundEffect());

    SetConfigFlag(r.Config(), "groundEffectEnabled", false);
    // Back to the height where the factor was above 1.01. High up it would be one in any case and
    // the switch would prove nothing.
    r.root->SetPosition(Low);
    co_await WaitTicks(3);
    AddCondition(s, "igeToggleOff", IsUnity(r.heli->GroundEffectFactor()));

    FinishSuite(report, s);
    r.root->Destroy();
}

// Translational lift sets in with speed and never falls as the speed rises.
Routine ZAVT_TestHarness::SuiteF06(ZAVT_TestReport& report) {
    constexpr float Slack = 0.001f;

    const RigRefs r = SpawnRig("ZAVT_EtlRig", EtlSampleSpot, {});
    SetConfigFlag(r.Config(), "groundEffectEnabled", false);

    ZAVT_TestSuiteResult s{"F-06"};
    const Baseline bl = LoadBaseline(s.id);

    float etl0 = 0.0f, etl8 = 0.0f, etl15 = 0.0f, etl30 = 0.0f, etlOff = 0.0f;
    co_await SampleEtl(r, 0.0f, etl0);
    co_await SampleEtl(r, 8.0f, etl8);
    co_await SampleEtl(r, 15.0f, etl15);
    co_await SampleEtl(r, 30.0f, etl30);
    AddCondition(s, "etlUnityAt0", IsUnity(etl0, 0.02f));
    AddBaselined(s, bl, "etlFactorAt15", etl15, 0.04f);
    AddCondition(s, "etlOnset", etl15 > 1.05f);
    // Compares neighbouring speeds only. The slack forgives rounding where the curve is flat:
    // after 1.100 a value of 1.0995 passes, and 1.098 does not.
    AddCondition(s, "etlMonotonic", etl8 >= etl0 - Slack && etl15 >= etl8 - Slack && etl30 >= etl15 - Slack);

    SetConfigFlag(r.Config(), "etlEnabled", false);
    // Sampled at the highest speed used above, where the lift was expected to be well past its
    // onset, so a factor of one points to the switch.
    co_await SampleEtl(r, 30.0f, etlOff);
    AddCondition(s, "etlToggleOff", IsUnity(etlOff));

    FinishSuite(report, s);
    r.root->Destroy();
}

}  // namespace GravenfoldGames::ZAVT::QA
