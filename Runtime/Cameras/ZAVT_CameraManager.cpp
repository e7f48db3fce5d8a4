/*
 * Connects a helicopter to the camera modes, keeps one mode active, and writes its pose into the
 * camera. The frame callback only watches the switch button; the later one evaluates the mode,
 * applies layers and blend, and stores the result. That stored pose is where the next blend
 * starts. A new target also ends in a mode change, so the layers, the arm and any running blend
 * start afresh there too.
 */
#include "Runtime/Cameras/ZAVT_CameraManager.h"

#include "Platform/Base/Clock.h"

namespace GravenfoldGames::ZAVT {

namespace {

constexpr std::array AllModes{ZAVT_CameraManager::Mode::Chase, ZAVT_CameraManager::Mode::Cockpit,
                              ZAVT_CameraManager::Mode::Orbit};

}  // namespace

void ZAVT_CameraManager::SetTarget(const Ref<ZAVT_Helicopter>& helicopter) {
    settings.target = helicopter;
    input = helicopter ? helicopter->Object().FindInTree<ZAVT_InputManager>(Include::Inactive) : nullptr;
    Subscribe(helicopter);

    // The modes get their target and input before one of them is activated below.
    for (const Mode each : AllModes) {
        if (auto* component = ResolveMode(each)) component->Configure(helicopter, settings.cam, input, settings.config);
    }
    SetMode(settings.startMode);
}

void ZAVT_CameraManager::SetMode(Mode newMode) {
    mode = newMode;
    for (const Mode each : AllModes) {
        if (auto* component = ResolveMode(each)) component->SetEnabled(each == newMode);
    }

    feel = {};
    collision.Reset();
    blending.reset();
    // The start is the pose as shown, with layers and any unfinished blend in it, so changing mode
    // halfway through a blend does not jump.
    if (lastPose && BlendsBetweenModes()) blending = Blend{.fromPose = *lastPose};

    active = ResolveMode(newMode);
    if (active) active->Activate();
}

void ZAVT_CameraManager::ToggleMode() {
    // The last step comes back to the current mode. In a rig without a cockpit, Chase tries 1,
    // finds nothing, and enters Orbit at 2.
    for (int step = 1; step <= ModeCount; ++step) {
        const auto next = static_cast<Mode>((static_cast<int>(mode) + step) % ModeCount);
        if (ResolveMode(next)) return SetMode(next);
    }
}

ZAVT_CameraMode* ZAVT_CameraManager::ResolveMode(Mode wanted) const {
    switch (wanted) {
        case Mode::Cockpit: return settings.cockpit.Get();
        case Mode::Orbit: return settings.orbit.Get();
        default: return settings.chase.Get();
    }
}

void ZAVT_CameraManager::OnFirstFrame() {
    // Enabling only subscribes to the authored target; this also configures the modes and enters
    // the start mode.
    if (settings.target) SetTarget(settings.target);
}

void ZAVT_CameraManager::OnFrame() {
    // A press stays in the sample until the next physics step, which may be several frames away.
    const bool pressed = input && input->CurrentState().cameraSwitchPressed;
    if (pressed && !switchLatch) ToggleMode();
    switchLatch = pressed;
}

void ZAVT_CameraManager::OnAfterFrame() {
    if (!active || !settings.cam || !settings.target) return;

    const float dt = Time().FrameTime();
    ZAVT_CameraPose pose = active->Evaluate(dt);
    if (settings.config) ApplyLayers(pose, dt);
    // Blending follows the layers, so the old pose is mixed with a finished one.
    ApplyBlend(pose, dt);

    lastPose = pose;
    settings.cam->Object().SetPose(pose.position, pose.rotation);
    settings.cam->SetFieldOfView(pose.fov);
}

void ZAVT_CameraManager::ApplyBlend(ZAVT_CameraPose& pose, float dt) {
    // Also drops a blend whose configuration went away or whose duration became 0, which the
    // division below relies on.
    if (!blending || !BlendsBetweenModes()) return blending.reset();

    blending->blendTimer += dt;
    // After 0.1 s of a 0.5 s blend the progress is 0.2.
    const float progress = Clamp01(blending->blendTimer / settings.config->BlendDuration());
    const auto& curve = settings.config->BlendCurve();
    pose = Mix(blending->fromPose, pose, Clamp01(curve ? curve->Evaluate(progress) : progress));
    // Time ends the blend, not the weight, since a curve may touch 1 early and come back.
    if (progress >= 1.0f) blending.reset();
}

void ZAVT_CameraManager::Subscribe(const Ref<ZAVT_Helicopter>& helicopter) {
    // Setting the same target again must not subscribe twice.
    if (helicopter == subscribedTarget) return;

    Unsubscribe();
    if (!helicopter) return;
    subscribedTarget = helicopter;
    helicopter->OnCrashed.Subscribe(*this, &ZAVT_CameraManager::OnTargetCrashed);
    helicopter->OnRespawned.Subscribe(*this, &ZAVT_CameraManager::OnTargetRespawned);
}

void ZAVT_CameraManager::Unsubscribe() {
    if (subscribedTarget) {
        subscribedTarget->OnCrashed.Unsubscribe(*this);
        subscribedTarget->OnRespawned.Unsubscribe(*this);
    }
    subscribedTarget = nullptr;
}

void ZAVT_CameraManager::OnTargetCrashed(float magnitude) {
    if (const auto& config = settings.config) {
        // At a scale of 0.02 and a maximum of 1, an impact of 30 m/s gives 0.6, and one of 80 m/s
        // is cut from 1.6 to 1.
        shake.AddImpulse(std::min(config->CrashImpulseScale() * magnitude, config->MaxImpulseAmplitude()));
    }
}

}  // namespace GravenfoldGames::ZAVT
