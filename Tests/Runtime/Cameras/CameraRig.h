#pragma once

#include "Runtime/Cameras/ZAVT_CameraManager.h"
#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {

using Mode = ZAVT_CameraManager::Mode;

/// A camera with all three modes and a configuration at its defaults.
struct CameraRig {
    explicit CameraRig(Scene& scene) : rigObject(scene.CreateObject("Rig")) {}

    Transform View() const { return rigObject.WorldTransform(); }

    SceneObject& rigObject;
    Camera& cam = rigObject.Add<Camera>();
    ZAVT_ChaseCamera& chase = rigObject.Add<ZAVT_ChaseCamera>();
    ZAVT_CockpitCamera& cockpit = rigObject.Add<ZAVT_CockpitCamera>();
    ZAVT_OrbitCameraMode& orbit = rigObject.Add<ZAVT_OrbitCameraMode>();
    std::shared_ptr<ZAVT_CameraConfig> configAsset = MakeAsset<ZAVT_CameraConfig>();
    ZAVT_CameraConfig::Settings& config = Insider::SettingsOf(*configAsset);
    ZAVT_CameraManager& manager = rigObject.Add<ZAVT_CameraManager>(
        {.cam = cam, .chase = chase, .cockpit = cockpit, .orbit = orbit, .config = configAsset});
    ZAVT_CameraManager::Settings& wiring = Insider::SettingsOf(manager);
};

/// Reports whatever the test last wrote, presses included, until the test writes something else.
struct HeldInput final : IZAVT_InputProvider {
    bool IsReady() const override { return true; }
    void Initialize(ZAVT_InputManager*) override {}
    void SetMapEnabled(ZAVT_InputChannel, bool) override {}
    void Tick(float) override {}
    ZAVT_InputState Consume() override { return state; }
    void ResetState() override {}
    void Dispose() override {}

    ZAVT_InputState state;
};

/// A helicopter without rotors or weight, which stays where it is put and keeps the velocity that it is given.
struct Drifter {
    Drifter(Scene& scene, const Vec3& position)
        : object(TestAircraft::Inactive(scene.CreateObject("Drifter", {position}))) {
        input.SetProvider(provider);
        object.SetActive(true);
    }

    SceneObject& object;
    RigidBody& body = object.Add<RigidBody>({.useGravity = false});
    BoxCollider& hull = object.Add<BoxCollider>({.size = {2, 2, 6}});
    SceneObject& mount = object.CreateChild("Mount", {{0, 1, 1}});
    ZAVT_Helicopter& heli = object.Add<ZAVT_Helicopter>({.cockpitCameraPivot = mount});
    ZAVT_Damage& damage = object.Add<ZAVT_Damage>();
    ZAVT_InputManager& input = object.Add<ZAVT_InputManager>();
    std::shared_ptr<HeldInput> provider = std::make_shared<HeldInput>();
    ZAVT_InputState& hands = provider->state;
};

/// A rig that follows a drifter at `Home`. Input written before a `Step` is seen in that step's frame.
class CameraTest : public WorldTest, public CameraRig {
protected:
    static constexpr Vec3 Home{0, 100, 0};
    static constexpr Vec3 ChaseSpot = Home + Vec3(0, 4, -10);
    static constexpr Vec3 CockpitSpot = Home + Vec3(0, 1, 1);

    CameraTest() : CameraRig(scene) {
        wiring.target = craft.heli;
        Step();
    }

    /// Enters the mode afresh and shows its first frame.
    void Enter(Mode mode) {
        manager.SetMode(mode);
        Step();
    }

    void RemoveConfig() {
        wiring.config = nullptr;
        manager.SetTarget(craft.heli);
    }

    /// The share of a gap that is left after easing at `rate` for that long.
    static float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

    /// Where the camera is, seen from `Home`.
    Vec3 Offset() const { return View().position - Home; }

    Drifter craft{scene, Home};
};

}  // namespace GravenfoldGames::ZAVT
