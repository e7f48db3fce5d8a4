#pragma once

#include <optional>

#include "Platform/Scene/Scene.h"
#include "Runtime/Cameras/ZAVT_CameraManager.h"
#include "Runtime/Modules/ZAVT_Engine.h"
#include "Runtime/Modules/ZAVT_ScriptedInput.h"
#include "ZAVT_QA/ZAVT_SuiteBaseline.h"
#include "ZAVT_QA/ZAVT_TestInputProvider.h"
#include "ZAVT_QA/ZAVT_TestReport.h"

namespace GravenfoldGames::ZAVT::QA {

/// Flies the acceptance suites in a running world, on rigs that it builds itself, and writes a report of each run.
///
/// A run is a routine: it gets on as the world advances, and it needs a frame between any two physics steps. An error
/// ends it where it stands, without a report. A run that is asked for during another is refused with a warning.
class ZAVT_TestHarness final : public Component {
public:
    static constexpr float SpawnAltitude = 30.0f;  ///< m, of the bench rig
    static constexpr float SettleSeconds = 3.0f;
    static constexpr float EstablishSeconds = 5.0f;
    static constexpr float MeasureSeconds = 8.0f;
    static constexpr float TargetPitchDownDeg = 12.0f;
    static constexpr float TargetRollRightDeg = 15.0f;
    static constexpr const char* Airframe = "ZAVT_BenchRig";

    // Each of these uses the scene's harness, or makes one on an object "ZAVT_QA_Harness".

    static void RunAllStatic(Scene& scene) { Launch(scene, false); }
    static void RunAllRebaselineStatic(Scene& scene) { Launch(scene, true); }
    static void RunInputOnlyStatic(Scene& scene);
    static void RunCamerasOnlyStatic(Scene& scene);
    static void RunCameraLayersOnlyStatic(Scene& scene);
    static void RunSupportOnlyStatic(Scene& scene);
    static void RunAttitudeLimitOnlyStatic(Scene& scene);

    /// The full run. It re-baselines if the latest of the two full entry points did.
    void RunAll();

    /// A run that is neither in progress nor complete has died, and the log says of what.
    bool IsInProgress() const { return run && run->state == RoutineProgress::State::Running; }
    bool IsComplete() const { return complete; }

    /// Empty until the first report has been written.
    const std::filesystem::path& LastReportPath() const { return lastReportPath; }

    /// Where the full runs read and write the bench rig's baselines, a full path.
    std::filesystem::path BaselineDir() const;

    EventOf<ZAVT_TestHarness, const ZAVT_TestSuiteResult&> OnSuiteFinished;

private:
    friend Insider;

    static constexpr float AttitudeLimitProfile = 0.5f;  ///< the limits are assists, so they need a share of arcade
    static constexpr Vec3 EtlSampleSpot{-300.0f, 200.0f, 0.0f};

    using Run = Routine (ZAVT_TestHarness::*)();
    using Suite = Routine (ZAVT_TestHarness::*)(ZAVT_TestReport&);
    using Baseline = std::optional<ZAVT_SuiteBaseline>;

    /// A test aircraft under scripted command.
    struct RigRefs {
        Ref<ZAVT_Helicopter> heli;
        Ref<RigidBody> rigid;
        Ref<ZAVT_ScriptedInput> input;
        Ref<ZAVT_Engine> engine;  ///< empty if it has none
        Ref<SceneObject> root;

        ZAVT_FlightConfig& Config() const { return *heli->FlightConfig(); }
        float PitchRateDps() const { return std::abs(heli->BodyAngularRates().x) * RadToDeg; }
        float YawRateDps() const { return std::abs(heli->BodyAngularRates().y) * RadToDeg; }
    };

    struct RigOptions {
        bool withEngine = false;
        bool engineStartOnAwake = false;
        bool withTail = false;
    };

    /// A weightless helicopter that stays where it is put, and a camera that follows it.
    struct CamRig {
        Ref<SceneObject> heliObject{};
        Ref<SceneObject> rigObject{};
        Ref<ZAVT_Helicopter> heli{};
        Ref<RigidBody> rb{};
        std::shared_ptr<ZAVT_TestInputProvider> prov{};
        Ref<Camera> cam{};
        Ref<ZAVT_ChaseCamera> chase{};
        Ref<ZAVT_OrbitCameraMode> orbit{};
        Ref<ZAVT_CameraManager> mgr{};
        Ref<SceneObject> pivot{};

        Vec3 CameraPosition() const { return cam->Object().Position(); }
        float CameraDistanceTo(const Vec3& point) const { return glm::distance(CameraPosition(), point); }
    };

    struct CameraOptions {
        bool withOrbit = false;
        std::shared_ptr<ZAVT_CameraConfig> config{};
    };

    // Runs
    static ZAVT_TestHarness& HarnessOf(Scene& scene);
    static void Launch(Scene& scene, bool rebaselining);
    bool RefuseIfInProgress() const;
    void StartPartialRun(Run partialRun);
    Routine RunAllRoutine();
    Routine RunAttitudeLimitOnly();
    Routine RunInputOnly();
    Routine RunCamerasOnly();
    Routine RunCameraLayersOnly();
    Routine RunSupportOnly();
    Routine RunWithoutBenchRig(std::vector<Suite> suites);
    Routine RenewBenchRig();
    static ZAVT_TestReport NewReport();
    void FinishRun(const ZAVT_TestReport& report);

    // Metrics and files
    static void AddInvariant(ZAVT_TestSuiteResult& s, std::string name, float value, float baseline, float tol);
    static void AddCondition(ZAVT_TestSuiteResult& s, std::string name, bool holds);
    void AddBaselined(ZAVT_TestSuiteResult& s, const Baseline& bl, std::string name, float value, float bootstrapTol);
    void FinishSuite(ZAVT_TestReport& report, ZAVT_TestSuiteResult s);
    std::filesystem::path BaselineFile(const std::string& suiteId) const;
    Baseline LoadBaseline(const std::string& suiteId) const;
    /// What killed writers left beside the baselines of the suites in the report. Every full run sweeps it, whether or
    /// not it writes a baseline itself, as every run sweeps what they left among the reports.
    void RemoveLeftoverBaselineDrafts(const ZAVT_TestReport& report) const;
    void WriteBaselines(const ZAVT_TestReport& report) const;
    void WriteReport(const ZAVT_TestReport& report);

    // Flight rigs
    RigRefs SpawnRig(std::string name, const Vec3& spawn, RigOptions options);
    void BuildRig();
    void ResetRig();
    void TeardownRig();
    void EnsureGround();
    static void SetConfigFloat(ZAVT_FlightConfig& config, std::string_view field, float value);
    static void SetConfigFlag(ZAVT_FlightConfig& config, std::string_view field, bool value);
    static void SwitchOffExtraLift(ZAVT_FlightConfig& config);
    void SetEngineCommand(float drive01);
    float PitchHoldCommand(float targetPitchUpDeg) const;
    float RollHoldCommand(float targetRollRightDeg) const;
    static Routine ResetYawAndSettle(RigRefs r, float seconds);
    static Routine SampleEtl(RigRefs r, float speed, float& factor);
    Routine F14Hold(Vec2 cyclic, bool roll, float settle, float measure);

    // Camera rigs
    static std::shared_ptr<ZAVT_CameraConfig> NewCamConfig() { return MakeAsset<ZAVT_CameraConfig>(); }
    static void SetCam(ZAVT_CameraConfig& config, std::string_view field, float value);
    static void SetCam(ZAVT_CameraConfig& config, std::string_view field, bool value);
    CamRig BuildCameraRig(const Vec3& pos, std::shared_ptr<ZAVT_CameraConfig> config);
    CamRig BuildCameraTarget(std::string name, const Vec3& pos);
    void AttachCamera(CamRig& r, std::string name, CameraOptions options);
    static void TeardownCameraRig(const CamRig& r);
    static Routine SampleCameraRange(CamRig r, int samples, float& range);

    // Suites. Each appends one result to the report.
    Routine SuiteF01(ZAVT_TestReport& report);  ///< hover hold
    Routine SuiteF03(ZAVT_TestReport& report);  ///< flight response
    Routine SuiteF04(ZAVT_TestReport& report);  ///< anti-torque
    Routine SuiteF05(ZAVT_TestReport& report);  ///< ground effect
    Routine SuiteF06(ZAVT_TestReport& report);  ///< translational lift
    Routine SuiteF07(ZAVT_TestReport& report);  ///< engine
    Routine SuiteF08(ZAVT_TestReport& report);  ///< arcade profile
    Routine SuiteF09(ZAVT_TestReport& report);  ///< keyboard, gamepad and locks
    Routine SuiteF10(ZAVT_TestReport& report);  ///< chase and cockpit views
    Routine SuiteF11(ZAVT_TestReport& report);  ///< crash and respawn
    Routine SuiteF12(ZAVT_TestReport& report);  ///< boundary entry
    Routine SuiteF13(ZAVT_TestReport& report);  ///< audio and effects
    Routine SuiteF14(ZAVT_TestReport& report);  ///< attitude limits
    Routine SuiteF15(ZAVT_TestReport& report);  ///< camera collision
    Routine SuiteF16(ZAVT_TestReport& report);  ///< free look around the aircraft
    Routine SuiteF17(ZAVT_TestReport& report);  ///< camera shake
    Routine SuiteF18(ZAVT_TestReport& report);  ///< mode cycle and blend
    Routine SuiteF19(ZAVT_TestReport& report);  ///< orbit zoom
    Routine SuiteF20(ZAVT_TestReport& report);  ///< gamepad free look and zoom

    StartedRoutine run;
    bool complete = false;
    std::filesystem::path lastReportPath;
    bool rebaseline = false;
    bool baselinesDirty = false;  ///< this run met a metric without a stored value

    // The bench rig, which F-01, F-03 and F-14 share
    Ref<ZAVT_Helicopter> heli;
    Ref<RigidBody> rigid;
    Ref<ZAVT_ScriptedInput> input;
    Ref<SceneObject> rig;

    // What the latest `F14Hold` measured
    float f14Last = 0.0f;  ///< degrees, unsigned
    float f14Max = 0.0f;   ///< degrees, unsigned
    bool f14Flag = false;  ///< the attitude limit reported itself at least once
};

}  // namespace GravenfoldGames::ZAVT::QA
