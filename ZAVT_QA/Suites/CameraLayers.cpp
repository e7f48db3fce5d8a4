/*
 * Tests how the camera manager adds shake, blends between modes and zooms. Each suite makes a
 * configuration, builds a rig far from those of the others, lets it settle and then changes one
 * thing at a time. The configuration stays shared with the rig, so a later SetCam acts on the
 * running camera. Distances are read after a fixed number of ticks, which makes the waits part of
 * what is tested.
 */
#include <fmt/core.h>

#include "ZAVT_QA/NamedMembers.h"
#include "ZAVT_QA/Waits.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::QA {

using Mode = ZAVT_CameraManager::Mode;

namespace {

// The mode's value is the index, so the names must stand in the order of the enumerators, starting
// from zero.
const char* NameOf(Mode mode) {
    constexpr const char* Names[] = {"Chase", "Cockpit", "Orbit"};
    return Names[static_cast<int>(mode)];
}

Mode Toggle(ZAVT_CameraManager& manager) {
    manager.ToggleMode();
    return manager.CurrentMode();
}

}  // namespace

// The camera is still without shake and moves with it. A crash jolts it even without, and the jolt dies away.
Routine ZAVT_TestHarness::SuiteF17(ZAVT_TestReport& report) {
    constexpr float Still = 0.005f;      // m
    constexpr float CrashSpeed = 50.0f;  // m/s

    const auto config = NewCamConfig();
    SetCam(*config, "shakeEnabled", false);
    // A large amplitude while shake is off shows that the switch silences it, and not that there
    // was nothing to see.
    SetCam(*config, "idleAmplitude", 1.0f);
    const CamRig r = BuildCameraRig({6000.0f, 100.0f, 6000.0f}, config);
    co_await WaitTicks(60);

    ZAVT_TestSuiteResult s{"F-17"};
    float offRange = 0.0f, onRange = 0.0f, spikeRange = 0.0f, afterRange = 0.0f;
    co_await SampleCameraRange(r, 20, offRange);
    AddCondition(s, "shakeOffSteady", offRange < Still);

    SetCam(*config, "shakeEnabled", true);
    co_await WaitTicks(2);
    co_await SampleCameraRange(r, 20, onRange);
    AddCondition(s, "shakeOnMoves", onRange > Still);

    // Shake goes off again, with a few ticks for its motion to end, so that what moves next can
    // only be the jolt.
    SetCam(*config, "shakeEnabled", false);
    co_await WaitTicks(4);
    CallByName(*r.mgr, "OnTargetCrashed", CrashSpeed);
    // Sampling starts right after the crash call, because the jolt fades and a wait would miss its
    // height.
    co_await SampleCameraRange(r, 12, spikeRange);
    AddCondition(s, "impulseSpikes", spikeRange > Still);

    co_await WaitTicks(120);
    co_await SampleCameraRange(r, 12, afterRange);
    AddCondition(s, "impulseDecays", afterRange < Still);

    FinishSuite(report, s);
    TeardownCameraRig(r);
}

// Toggling goes round the three modes. A change of mode takes the blend's time, or none when that is zero.
Routine ZAVT_TestHarness::SuiteF18(ZAVT_TestReport& report) {
    constexpr float InTheCockpit = 0.6f;  // m from the pivot

    const auto config = NewCamConfig();
    SetCam(*config, "blendDuration", 0.5f);
    const CamRig r = BuildCameraRig({7000.0f, 100.0f, 7000.0f}, config);
    const auto fromPivot = [&] { return r.CameraDistanceTo(r.pivot->Position()); };
    co_await WaitTicks(40);

    ZAVT_TestSuiteResult s{"F-18"};
    r.mgr->SetMode(Mode::Chase);
    // Declarators are initialized from left to right, so these are three toggles in a row; as
    // arguments of one call their order would be open. Each mode is read at once, without waiting
    // for the blend.
    const Mode first = Toggle(*r.mgr), second = Toggle(*r.mgr), third = Toggle(*r.mgr);
    AddCondition(s, "cycleVisitsAllThree", first == Mode::Cockpit && second == Mode::Orbit && third == Mode::Chase);

    r.mgr->SetMode(Mode::Chase);
    // At 0.02 s a tick this is 0.8 s, longer than the 0.5 s blend, so the camera is out at the
    // chase position before the next change.
    co_await WaitTicks(40);
    r.mgr->SetMode(Mode::Cockpit);
    // Two ticks are 0.04 s of the 0.5 s blend, so the camera must still be well away from the
    // pivot.
    co_await WaitTicks(2);
    const float midDist = fromPivot();
    AddCondition(s, "blendInterpolates", midDist > 1.0f);
    co_await WaitTicks(60);
    AddCondition(s, "blendReachesCockpit", fromPivot() < InTheCockpit);

    SetCam(*config, "blendDuration", 0.0f);
    r.mgr->SetMode(Mode::Chase);
    // The camera needs time to get away from the cockpit even without a blend. The two ticks after
    // the next change are the same as before, but now they must be enough to arrive.
    co_await WaitTicks(40);
    r.mgr->SetMode(Mode::Cockpit);
    co_await WaitTicks(2);
    AddCondition(s, "instantWhenZeroBlend", fromPivot() < InTheCockpit);

    FinishSuite(report, s);
    TeardownCameraRig(r);
}

// The orbit camera zooms all the way in, and all the way out.
Routine ZAVT_TestHarness::SuiteF19(ZAVT_TestReport& report) {
    const auto config = NewCamConfig();
    const CamRig r = BuildCameraRig({8000.0f, 100.0f, 8000.0f}, config);
    const auto distance = [&] { return r.CameraDistanceTo(r.rb->WorldCenterOfMass()); };
    co_await WaitTicks(20);

    r.mgr->SetMode(Mode::Orbit);
    co_await WaitTicks(40);
    const float baseDist = distance();
    // The zoom input stays held until it is written again, so it acts on each of the ticks that
    // follow.
    r.prov->State.zoom = 1.0f;
    co_await WaitTicks(80);
    const float zoomedIn = distance();
    r.prov->State.zoom = -1.0f;
    // Longer than the way in, as the camera now crosses the whole range from nearest to farthest.
    co_await WaitTicks(140);
    const float zoomedOut = distance();
    r.prov->State.zoom = 0.0f;

    ZAVT_TestSuiteResult s{"F-19"};
    s.notes = fmt::format("base={:.2f} in={:.2f} out={:.2f} mode={} csZoom=", baseDist, zoomedIn, zoomedOut,
                          NameOf(r.mgr->CurrentMode()));
    // The notes end after csZoom= when the manager has no configuration.
    if (r.mgr->Config()) s.notes += fmt::format("{}", r.mgr->Config()->ZoomSpeed());
    AddCondition(s, "zoomInPullsCloser", zoomedIn < baseDist - 2.0f);
    // The limit itself is checked with a metre to spare, since the distance is measured from the
    // centre of mass.
    AddCondition(s, "zoomInClampsToMin", zoomedIn <= config->MinDistance() + 1.0f);
    AddCondition(s, "zoomOutPushesFar", zoomedOut > zoomedIn + 5.0f);
    AddCondition(s, "zoomOutClampsToMax", zoomedOut >= config->MaxDistance() - 1.0f);

    FinishSuite(report, s);
    TeardownCameraRig(r);
}

}  // namespace GravenfoldGames::ZAVT::QA
