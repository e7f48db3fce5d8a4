/*
 * Starts the test runs, allows one at a time, and takes each from its rig to its report. The
 * static entry points find or make the scene's harness and start a routine on it, which awaits its
 * suites one after another while they append to one report. The full run also maintains the
 * baseline files; the partial runs only write a report. FinishRun comes last and marks the run
 * complete.
 */
#include "ZAVT_QA/ZAVT_TestHarness.h"

#include <functional>

#include "Platform/Base/Version.h"

namespace GravenfoldGames::ZAVT::QA {

using Harness = ZAVT_TestHarness;

void Harness::RunInputOnlyStatic(Scene& scene) {
    HarnessOf(scene).StartPartialRun(&Harness::RunInputOnly);
}

void Harness::RunCamerasOnlyStatic(Scene& scene) {
    HarnessOf(scene).StartPartialRun(&Harness::RunCamerasOnly);
}

void Harness::RunCameraLayersOnlyStatic(Scene& scene) {
    HarnessOf(scene).StartPartialRun(&Harness::RunCameraLayersOnly);
}

void Harness::RunSupportOnlyStatic(Scene& scene) {
    HarnessOf(scene).StartPartialRun(&Harness::RunSupportOnly);
}

void Harness::RunAttitudeLimitOnlyStatic(Scene& scene) {
    HarnessOf(scene).StartPartialRun(&Harness::RunAttitudeLimitOnly);
}

Harness& Harness::HarnessOf(Scene& scene) {
    // Only active harnesses are looked for, so beside an inactive one a second is made.
    Harness* found = scene.FindAny<Harness>(Include::ActiveOnly);
    return found ? *found : scene.CreateObject("ZAVT_QA_Harness").Add<Harness>();
}

void Harness::Launch(Scene& scene, bool rebaselining) {
    Harness& harness = HarnessOf(scene);
    // Checked before rebaseline is set, though RunAll checks again: the run in progress reads that
    // flag for its metrics and at its end, and a refused launch must not change it.
    if (harness.RefuseIfInProgress()) return;
    harness.rebaseline = rebaselining;
    harness.RunAll();
}

void Harness::RunAll() {
    if (!GetScene().IsRunning()) {
        GetScene().GetLog().Warning(
            "[ZAVT QA] RunAll requires Play Mode — enter Play first, then trigger the harness.");
        return;
    }
    if (RefuseIfInProgress()) return;
    // rebaseline is not reset here, because Launch has just set it.
    complete = baselinesDirty = false;
    run = StartRoutine(RunAllRoutine());
}

void Harness::StartPartialRun(Run partialRun) {
    if (RefuseIfInProgress()) return;
    complete = false;
    if (GetScene().IsRunning()) run = StartRoutine((this->*partialRun)());
}

bool Harness::RefuseIfInProgress() const {
    if (IsInProgress()) GetScene().GetLog().Warning("[ZAVT QA] A run is in progress, so no other was started.");
    return IsInProgress();
}

Routine Harness::RunAllRoutine() {
    // The suites run in the order of this list, not of their numbers: F20 comes right after F09.
    static constexpr Suite Suites[] = {&Harness::SuiteF01, &Harness::SuiteF03, &Harness::SuiteF04, &Harness::SuiteF05,
                                       &Harness::SuiteF06, &Harness::SuiteF07, &Harness::SuiteF08, &Harness::SuiteF09,
                                       &Harness::SuiteF20, &Harness::SuiteF10, &Harness::SuiteF11, &Harness::SuiteF12,
                                       &Harness::SuiteF13, &Harness::SuiteF14, &Harness::SuiteF15, &Harness::SuiteF16,
                                       &Harness::SuiteF17, &Harness::SuiteF18, &Harness::SuiteF19};

    co_await RenewBenchRig();
    ZAVT_TestReport report = NewReport();
    // Needs the rig that RenewBenchRig has just built; before that, rigid may be empty.
    report.mass = rigid->Mass();

    for (const Suite suite : Suites) co_await std::invoke(suite, this, report);
    RemoveLeftoverBaselineDrafts(report);
    // Baselines are written before the report, so if writing them throws, there is no report and
    // the run never counts as complete.
    if (rebaseline || baselinesDirty) WriteBaselines(report);
    FinishRun(report);
}

Routine Harness::RunAttitudeLimitOnly() {
    co_await RenewBenchRig();
    ZAVT_TestReport report = NewReport();
    report.mass = rigid->Mass();
    report.profile = AttitudeLimitProfile;

    co_await SuiteF14(report);
    FinishRun(report);
}

Routine Harness::RunInputOnly() {
    return RunWithoutBenchRig({&Harness::SuiteF09, &Harness::SuiteF20});
}

Routine Harness::RunCamerasOnly() {
    return RunWithoutBenchRig({&Harness::SuiteF10});
}

Routine Harness::RunCameraLayersOnly() {
    return RunWithoutBenchRig(
        {&Harness::SuiteF15, &Harness::SuiteF16, &Harness::SuiteF17, &Harness::SuiteF18, &Harness::SuiteF19});
}

Routine Harness::RunSupportOnly() {
    return RunWithoutBenchRig({&Harness::SuiteF11, &Harness::SuiteF12, &Harness::SuiteF13});
}

// The list is taken by value because the routine goes on after its caller has returned; a
// reference would outlive the caller's temporary list.
Routine Harness::RunWithoutBenchRig(std::vector<Suite> suites) {
    ZAVT_TestReport report = NewReport();
    for (const Suite suite : suites) co_await std::invoke(suite, this, report);
    FinishRun(report);
}

Routine Harness::RenewBenchRig() {
    // The old rig has to go first, since BuildRig overwrites the only references to it. The new
    // one spawns on the same spot, so a physics step passes in between.
    TeardownRig();
    co_await NextPhysicsStep();
    EnsureGround();
    BuildRig();
}

ZAVT_TestReport Harness::NewReport() {
    return {.engineVersion = std::string(PlatformVersion()),
            .airframe = Airframe,
            .gravity = Physics::Gravity.y,
            .fixedDeltaTime = FixedStep()};
}

void Harness::FinishRun(const ZAVT_TestReport& report) {
    WriteReport(report);
    // Set after the write, so that a run whose report failed does not look complete.
    complete = true;
}

}  // namespace GravenfoldGames::ZAVT::QA
