/*
 * Builds helicopters with cameras that follow them, and measures how far such a camera moves.
 * BuildCameraTarget makes the helicopter with its hand-written input, AttachCamera then points a
 * camera rig at it, and BuildCameraRig does both in that order. They fill one CamRig, which
 * TeardownCameraRig takes to destroy the objects.
 */
#include "ZAVT_QA/ZAVT_TestHarness.h"

#include "ZAVT_QA/NamedMembers.h"
#include "ZAVT_QA/RigParts.h"
#include "ZAVT_QA/SyntheticInput.h"

namespace GravenfoldGames::ZAVT::QA {

void ZAVT_TestHarness::SetCam(ZAVT_CameraConfig& config, std::string_view field, float value) {
    SetByName(config, field, value);
}

void ZAVT_TestHarness::SetCam(ZAVT_CameraConfig& config, std::string_view field, bool value) {
    SetByName(config, field, value);
}

ZAVT_TestHarness::CamRig ZAVT_TestHarness::BuildCameraRig(const Vec3& pos, std::shared_ptr<ZAVT_CameraConfig> config) {
    CamRig r = BuildCameraTarget("ZAVT_CamHeli_QA", pos);
    AttachCamera(r, "ZAVT_CamRig_QA", {.withOrbit = true, .config = std::move(config)});
    return r;
}

ZAVT_TestHarness::CamRig ZAVT_TestHarness::BuildCameraTarget(std::string name, const Vec3& pos) {
    CamRig r;
    // The object stays inactive until its action asset and cockpit pivot are set, so no component
    // becomes active half wired.
    r.heliObject = CreateInactive(GetScene(), std::move(name), {pos});
    r.rb = r.heliObject->Add<RigidBody>({.useGravity = false});
    r.heli = r.heliObject->Add<ZAVT_Helicopter>();
    auto& pilot = r.heliObject->Add<ZAVT_InputManager>();
    SetByName(pilot, "actionsAsset", BuildTestActionAsset());
    r.pivot = r.heliObject->CreateChild("CockpitPivot", {{0.0f, 1.0f, 1.0f}});
    SetByName(*r.heli, "cockpitCameraPivot", r.pivot);
    r.heliObject->SetActive(true);

    r.prov = std::make_shared<ZAVT_TestInputProvider>();
    pilot.SetProvider(r.prov);
    r.rb->SetRotationFrozen(true);
    return r;
}

void ZAVT_TestHarness::AttachCamera(CamRig& r, std::string name, CameraOptions options) {
    r.rigObject = GetScene().CreateObject(std::move(name));
    r.cam = r.rigObject->Add<Camera>();
    r.chase = r.rigObject->Add<ZAVT_ChaseCamera>();
    const Ref cockpit = r.rigObject->Add<ZAVT_CockpitCamera>();
    if (options.withOrbit) r.orbit = r.rigObject->Add<ZAVT_OrbitCameraMode>();
    r.mgr = r.rigObject->Add<ZAVT_CameraManager>();

    SetByName(*r.mgr, "cam", r.cam);
    SetByName(*r.mgr, "chase", r.chase);
    SetByName(*r.mgr, "cockpit", cockpit);
    // Without withOrbit this hands over an empty reference.
    SetByName(*r.mgr, "orbit", r.orbit);
    SetByName(*r.mgr, "config", options.config);
    r.mgr->SetTarget(r.heli);
}

void ZAVT_TestHarness::TeardownCameraRig(const CamRig& r) {
    // A rig from BuildCameraTarget alone has no camera object, hence the tests.
    if (r.rigObject) r.rigObject->Destroy();
    if (r.heliObject) r.heliObject->Destroy();
}

// How far the camera strays from where it stands now, m.
Routine ZAVT_TestHarness::SampleCameraRange(CamRig r, int samples, float& range) {
    // The routine holds its own copy of r, but range belongs to the caller and has to outlive the
    // routine.
    const Vec3 base = r.CameraPosition();
    range = 0.0f;
    for (int sample = 0; sample < samples; ++sample) {
        // The first sample is taken before any step, so three samples cover the start and the two
        // steps after it.
        range = Peak(range, r.CameraDistanceTo(base));
        co_await NextPhysicsStep();
    }
}

}  // namespace GravenfoldGames::ZAVT::QA
