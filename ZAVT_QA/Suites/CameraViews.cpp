/*
 * Tests where the chase and cockpit cameras stand and how free look and obstacles move them. The
 * suites write into the rig's input state in place of a player, wait some ticks and compare the
 * camera's pose with the aircraft or its pivot. Input written there is held until it is changed,
 * so each free look has to be released before the return to centre can be measured. The rig is
 * torn down only after the last reading.
 */
#include "Platform/Physics/BoxCollider.h"
#include "ZAVT_QA/NamedMembers.h"
#include "ZAVT_QA/Waits.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::QA {

namespace {

void HoldFreeLook(ZAVT_InputState& state, Vec2 look) {
    state.freeLookHeld = true;
    state.look = look;
}

// The look vector is cleared along with the button, so no turn is left in the input.
void ReleaseFreeLook(ZAVT_InputState& state) {
    state.freeLookHeld = false;
    state.look = Vec2(0.0f);
}

}  // namespace

// The chase camera trails a moving aircraft; the switch puts the camera into the cockpit, where it can look around.
Routine ZAVT_TestHarness::SuiteF10(ZAVT_TestReport& report) {
    constexpr float CruiseSpeed = 25.0f;  // m/s

    // The rig is made in two steps here, the aircraft first and then the camera that is attached
    // to it.
    CamRig r = BuildCameraTarget("ZAVT_CamHeli", {2000.0f, 100.0f, 2000.0f});
    AttachCamera(r, "ZAVT_CamRig", {});
    ZAVT_TestSuiteResult s{"F-10"};

    // The velocity is set anew on each step along the current heading, so gravity and drag can't
    // wear it down. At 25 m/s the aircraft covers about 75 m.
    co_await TimedPhase(3.0f, [&] { r.rb->SetLinearVelocity(r.heliObject->WorldTransform().Forward() * CruiseSpeed); });
    const Transform aircraft = r.heliObject->WorldTransform();
    const Transform camera = r.cam->Object().WorldTransform();
    // In the aircraft's own axes z points forward and y up, so a camera behind it has a negative z
    // whatever the heading.
    const Vec3 offset = aircraft.InverseTransformPoint(camera.position);
    const Vec3 toAircraft = NormalizedOrZero(aircraft.position - camera.position);
    AddCondition(s, "chaseBehind", offset.z < -3.0f);
    AddCondition(s, "chaseAbove", offset.y > 1.0f);
    // A dot product of 0.7 allows about 45 degrees off the line to the aircraft. Should both
    // positions coincide, the direction is zero and the check fails.
    AddCondition(s, "chaseLooksAtTarget", glm::dot(camera.Forward(), toAircraft) > 0.7f);
    AddCondition(s, "chaseFovWidens", r.cam->FieldOfView() > 61.0f);
    r.rb->SetLinearVelocity(Vec3(0.0f));
    co_await WaitTicks(2);

    r.prov->State.cameraSwitchPressed = true;
    co_await WaitTicks(3);
    AddCondition(s, "switchToCockpit", r.mgr->CurrentMode() == ZAVT_CameraManager::Mode::Cockpit);
    co_await WaitTicks(2);
    AddCondition(s, "cockpitSnapsToPivot", r.CameraDistanceTo(r.pivot->Position()) < 0.5f);

    // The angle has no sign, so it measures the turn of the head whichever way it went.
    const auto headTurnDeg = [&] { return AngleBetween(r.cam->Object().Rotation(), r.pivot->Rotation()); };
    HoldFreeLook(r.prov->State, {3.0f, 0.0f});
    co_await WaitTicks(6);
    AddCondition(s, "freelookYaws", headTurnDeg() > 5.0f);
    ReleaseFreeLook(r.prov->State);
    co_await WaitTicks(60);
    AddCondition(s, "freelookRecenters", headTurnDeg() < 3.0f);

    FinishSuite(report, s);
    TeardownCameraRig(r);
}

// An obstacle pulls the chase camera in, and it goes back out when collision handling is switched off.
Routine ZAVT_TestHarness::SuiteF15(ZAVT_TestReport& report) {
    // The point is 4 m up and 10 m back in the aircraft's axes, about 10.8 m from its origin.
    constexpr Vec3 ChaseAnchor{0.0f, 4.0f, -10.0f};

    const auto config = NewCamConfig();
    SetCam(*config, "collisionEnabled", true);
    const CamRig r = BuildCameraRig({4000.0f, 100.0f, 4000.0f}, config);

    const Vec3 centre = r.rb->WorldCenterOfMass();
    const Vec3 toCamera = NormalizedOrZero(r.heliObject->WorldTransform().TransformPoint(ChaseAnchor) - centre);
    // The cube is centred 5 m along the line from the centre of mass to the anchor, so it stands
    // between the aircraft and the place the camera wants.
    const Ref obstacle =
        CreateCube(GetScene(), "ZAVT_CamObstacle", {.position = centre + toCamera * 5.0f, .scale = Vec3(8.0f)});

    ZAVT_TestSuiteResult s{"F-15"};
    co_await WaitTicks(80);
    AddCondition(s, "collisionPullsIn", r.CameraDistanceTo(centre) < 6.0f);

    // The obstacle stays where it is. The camera can only get back beyond 9 m because collisions
    // are ignored, not because the way is free.
    SetCam(*config, "collisionEnabled", false);
    co_await WaitTicks(120);
    AddCondition(s, "collisionRestoresWhenClear", r.CameraDistanceTo(centre) > 9.0f);

    FinishSuite(report, s);
    // The obstacle was made apart from the rig, so it is destroyed apart from it.
    obstacle->Destroy();
    TeardownCameraRig(r);
}

// Free look swings the chase camera around the aircraft, and it swings back when let go.
Routine ZAVT_TestHarness::SuiteF16(ZAVT_TestReport& report) {
    const auto config = NewCamConfig();
    SetCam(*config, "orbitEnabled", true);
    const CamRig r = BuildCameraRig({5000.0f, 100.0f, 5000.0f}, config);
    co_await WaitTicks(20);

    ZAVT_TestSuiteResult s{"F-16"};
    HoldFreeLook(r.prov->State, {2.0f, 0.0f});
    co_await WaitTicks(30);
    // The angle is read from the camera by name and not worked out from its pose, so the check
    // concerns the stored orbit alone.
    AddCondition(s, "orbitAccumulates", FieldByName<float>(*r.chase, "orbitYaw") > 1.0f);

    ReleaseFreeLook(r.prov->State);
    // The return gets far more ticks than the 30 of the swing, and either side of centre counts.
    co_await WaitTicks(220);
    AddCondition(s, "orbitRecenters", std::abs(FieldByName<float>(*r.chase, "orbitYaw")) < 2.0f);

    FinishSuite(report, s);
    TeardownCameraRig(r);
}

}  // namespace GravenfoldGames::ZAVT::QA
