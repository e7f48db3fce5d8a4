/*
 * Measures how far the aircraft banks and pitches under full cyclic, with a limit and without. The
 * suite sets the limits in the hub's own configuration, then F14Hold flies one input and leaves
 * its readings in f14Last, f14Max and f14Flag. The next hold overwrites these, so they must be
 * turned into metrics before it starts.
 */
#include "ZAVT_QA/Waits.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::QA {

// Full cyclic settles near a limit, which reports itself, and goes past it once the limit is off.
Routine ZAVT_TestHarness::SuiteF14(ZAVT_TestReport& report) {
    constexpr float LimitDeg = 15.0f;
    constexpr Vec2 FullRight{1.0f, 0.0f}, FullForward{0.0f, 1.0f};
    constexpr bool Roll = true, Pitch = false;

    ZAVT_TestSuiteResult s{"F-14"};
    const std::shared_ptr<ZAVT_FlightConfig> cfg = heli->FlightConfig();
    SetConfigFloat(*cfg, "profileBlend", AttitudeLimitProfile);
    // Zero switches a limit off. The flag doesn't tell which axis raised it, so only the limit
    // under test may be on.
    SetConfigFloat(*cfg, "maxPitchDeg", 0.0f);

    SetConfigFloat(*cfg, "maxBankDeg", LimitDeg);
    co_await F14Hold(FullRight, Roll, SettleSeconds, MeasureSeconds);
    // With 15 ± 7 the settled angle may lie from 8 to 22 degrees; the wider band of the next
    // metric lets the peak reach 27.
    AddInvariant(s, "rollLimited_settled_deg", f14Last, LimitDeg, 7.0f);
    AddInvariant(s, "rollLimited_max_deg", f14Max, LimitDeg, 12.0f);
    AddCondition(s, "rollLimited_flagActive", f14Flag);

    SetConfigFloat(*cfg, "maxBankDeg", 0.0f);
    co_await F14Hold(FullRight, Roll, 1.5f, 2.0f);
    // The flag is judged as a number: clear gives 0 and passes, set gives 1 and misses by more
    // than 0.5.
    AddInvariant(s, "rollBaseline_flagActive", f14Flag ? 1.0f : 0.0f, 0.0f, 0.5f);
    AddCondition(s, "rollBaseline_exceedsLimit", f14Max > LimitDeg);

    // The bank limit is still zero from the phase before, so pitch is limited alone.
    SetConfigFloat(*cfg, "maxPitchDeg", LimitDeg);
    co_await F14Hold(FullForward, Pitch, SettleSeconds, MeasureSeconds);
    AddInvariant(s, "pitchLimited_settled_deg", f14Last, LimitDeg, 7.0f);
    AddCondition(s, "pitchLimited_flagActive", f14Flag);

    SetConfigFloat(*cfg, "maxPitchDeg", 0.0f);
    SetConfigFloat(*cfg, "profileBlend", 1.0f);
    FinishSuite(report, s);
}

Routine ZAVT_TestHarness::F14Hold(Vec2 cyclic, bool roll, float settle, float measure) {
    constexpr float ClearOfTheGround = 500.0f;  // m
    constexpr float Collective = 0.45f;

    // The reset comes before the move, as it would otherwise undo the height.
    ResetRig();
    rig->SetPosition(Axis::Up * ClearOfTheGround);
    co_await NextPhysicsStep();

    input->SetCommandCollective(Collective);
    input->SetCommandCyclic(cyclic);
    co_await TimedPhase(settle);

    // Cleared only after settling, so that the swing into the attitude doesn't count towards the
    // peak or the flag.
    f14Last = f14Max = 0.0f;
    f14Flag = false;
    co_await TimedPhase(measure, [&] {
        // The size of the angle is taken, so the sign of a right bank or a nose-down pitch doesn't
        // matter.
        f14Last = std::abs(roll ? heli->RollAngle() : heli->PitchAngle());
        f14Max = Peak(f14Max, f14Last);
        f14Flag = f14Flag || HasAny(heli->AssistActivity(), ZAVT_AssistActivity::AttitudeLimit);
    });
}

}  // namespace GravenfoldGames::ZAVT::QA
