/*
 * Flies the harness's own bench rig through a steady hover and through tilted flight, and turns
 * the measurements into entries of a suite result. A run begins with ResetRig and one physics
 * step, and then TimedPhase repeats the commands before each step while locals captured by the
 * lambdas gather peaks and sums. Settling or establishing phases come before the start altitude is
 * read, so the way into the manoeuvre does not count as drift or loss. LoadBaseline must come
 * before the baselined entries, and FinishSuite comes last.
 */
#include "ZAVT_QA/Waits.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::QA {

// With the collective on the hover hint and all else centred, the bench rig holds its height, its spot and its level.
Routine ZAVT_TestHarness::SuiteF01(ZAVT_TestReport& report) {
    // Reads the hint anew on each call, so the collective follows it if it changes during the
    // phase.
    const auto followHint = [this] { input->SetCommandCollective(heli->HoverCollectiveHint()); };

    ResetRig();
    co_await NextPhysicsStep();
    co_await TimedPhase(SettleSeconds, followHint);

    const float startAlt = rig->Position().y;
    const Vec3 startHoriz = ProjectOnPlane(rig->Position(), Axis::Up);
    float minAlt = startAlt, maxAlt = startAlt, maxHoriz = 0.0f;  // m
    float attSqSum = 0.0f;                                        // deg²
    int samples = 0;
    co_await TimedPhase(MeasureSeconds, [&] {
        followHint();
        const Vec3 at = rig->Position();
        minAlt = std::min(minAlt, at.y);
        maxAlt = Peak(maxAlt, at.y);
        maxHoriz = Peak(maxHoriz, HorizontalLength(at - startHoriz));
        // Pitch and roll go into one sum, so the RMS is that of the combined tilt: a steady 1° of
        // each gives sqrt(2), about 1.41°.
        attSqSum += heli->PitchAngle() * heli->PitchAngle() + heli->RollAngle() * heli->RollAngle();
        ++samples;
    });

    ZAVT_TestSuiteResult s{"F-01"};
    const Baseline bl = LoadBaseline(s.id);
    // The larger of sink and climb counts. Both extremes began at startAlt, so neither difference
    // can be negative: start 30.0, lowest 29.6 and highest 30.2 give 0.4.
    AddBaselined(s, bl, "altDrift_m", Peak(startAlt - minAlt, maxAlt - startAlt), 1.0f);
    AddInvariant(s, "horizDrift_m", maxHoriz, 0.0f, 5.0f);
    AddInvariant(s, "attitudeRms_deg", std::sqrt(attSqSum / static_cast<float>(samples)), 0.0f, 2.0f);
    AddInvariant(s, "hoverHint_collective", heli->HoverCollectiveHint(), 0.25f, 0.1f);
    FinishSuite(report, s);
}

// Tilted at hover trim, the bench rig gains speed and sheds height. With its rotor stopped it goes nowhere.
Routine ZAVT_TestHarness::SuiteF03(ZAVT_TestReport& report) {
    constexpr float LeastHeightShed = 0.5f;  // m
    ZAVT_TestSuiteResult s{"F-03"};
    const Baseline bl = LoadBaseline(s.id);

    ResetRig();
    co_await NextPhysicsStep();
    // Read once while level and then held, unlike in F-01, so the collective does not make up for
    // the lift that tilting takes from the vertical.
    const float trim = heli->HoverCollectiveHint();

    // Forward
    const auto holdPitch = [&] {
        input->SetCommandCollective(trim);
        input->SetCommandCyclic({0.0f, PitchHoldCommand(-TargetPitchDownDeg)});
    };
    co_await TimedPhase(EstablishSeconds, holdPitch);
    const float startAlt = rig->Position().y;
    co_await TimedPhase(MeasureSeconds, holdPitch);

    const float fwdAltLost = startAlt - rig->Position().y;
    AddBaselined(s, bl, "fwdGroundSpeed_mps", heli->GroundSpeed(), 8.0f);
    AddBaselined(s, bl, "fwdAltLost_m", fwdAltLost, 6.0f);
    AddCondition(s, "fwdAltSheds", fwdAltLost > LeastHeightShed);
    AddInvariant(s, "heldPitch_deg", heli->PitchAngle(), -TargetPitchDownDeg, 5.0f);

    // Without drive
    ResetRig();
    SetEngineCommand(0.0f);
    co_await NextPhysicsStep();
    // The peak is kept rather than the last speed, so a brief surge counts as well.
    float maxHorizSpeed = 0.0f;
    co_await TimedPhase(2.0f, [&] {
        input->SetCommandCollective(1.0f);
        input->SetCommandCyclic({0.0f, 0.5f});
        maxHorizSpeed = Peak(maxHorizSpeed, HorizontalLength(rigid->LinearVelocity()));
    });
    AddInvariant(s, "engineOffHorizSpeed_mps", maxHorizSpeed, 0.0f, 0.5f);

    // Sideways
    ResetRig();
    // Nothing in this run sets the engine command again, so it relies on ResetRig to undo the zero
    // given above.
    co_await NextPhysicsStep();
    const auto holdRoll = [&] {
        input->SetCommandCollective(trim);
        input->SetCommandCyclic({RollHoldCommand(TargetRollRightDeg), 0.0f});
    };
    // Gathered while the roll is being established, since that is when the rates arise. A bank
    // already held would show little of them.
    float maxRollRate = 0.0f, maxPitchRate = 0.0f;  // rad/s
    co_await TimedPhase(EstablishSeconds, [&] {
        holdRoll();
        maxRollRate = Peak(maxRollRate, std::abs(heli->BodyAngularRates().z));
        maxPitchRate = Peak(maxPitchRate, std::abs(heli->BodyAngularRates().x));
    });
    const float latStartAlt = rig->Position().y;
    co_await TimedPhase(MeasureSeconds, holdRoll);

    const float latAltLost = latStartAlt - rig->Position().y;
    AddBaselined(s, bl, "latGroundSpeed_mps", heli->GroundSpeed(), 8.0f);
    AddBaselined(s, bl, "latAltLost_m", latAltLost, 6.0f);
    AddBaselined(s, bl, "rollRatePeak_dps", maxRollRate * RadToDeg, 30.0f);
    AddBaselined(s, bl, "pitchRateDuringRoll_dps", maxPitchRate * RadToDeg, 10.0f);
    AddCondition(s, "latAltSheds", latAltLost > LeastHeightShed);
    AddInvariant(s, "heldRoll_deg", heli->RollAngle(), TargetRollRightDeg, 6.0f);
    // A roll peak of 30°/s allows a pitch peak just below 10°/s. With no motion at all the strict
    // comparison fails.
    AddCondition(s, "rollAxisDominates", maxRollRate > 3.0f * maxPitchRate);
    FinishSuite(report, s);
}

}  // namespace GravenfoldGames::ZAVT::QA
