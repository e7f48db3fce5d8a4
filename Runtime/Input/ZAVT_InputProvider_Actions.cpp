/*
 * Finds the asset's actions by name, reads them in every tick and hands the result out as one
 * sample. Levels, such as the collective, are overwritten by each tick and outlast a sample. Look,
 * zoom and presses pile up until a sample takes them, so several frames between two samples lose
 * neither mouse motion nor a press. Ticks do nothing until initialisation has found the required
 * actions, nor after disposal.
 */
#include "Runtime/Input/ZAVT_InputProvider_Actions.h"

#include <fmt/format.h>

#include "Platform/Scene/Scene.h"
#include "Runtime/Core/ZAVT_Damp.h"
#include "Runtime/Input/ZAVT_InputManager.h"

namespace GravenfoldGames::ZAVT {

namespace {

constexpr ZAVT_InputConfig::Settings Defaults;

constexpr std::string_view NoAssetError =
    "ZAVT: No input actions asset assigned on '{}'. Assign ZAVT_InputActions or run the Setup Wizard. Input disabled.";
constexpr std::string_view IncompleteAssetError =
    "ZAVT: Input actions asset on '{}' is missing required Flight/Camera actions. "
    "Re-create ZAVT_InputActions or run the Setup Wizard. Input disabled.";

/// Softens a stick about its centre, and leaves the centre and the ends where they are.
Vec2 WithExpo(Vec2 stick, float expo01) {
    // Works on each axis alone, and the cube keeps the sign. With an expo of 0.5, a stick at 0.5
    // gives halfway between 0.5 and 0.125, which is 0.3125; 0 and 1 stay put.
    return Lerp(stick, stick * stick * stick, expo01);
}

bool WasPressed(const Ref<Action>& action) {
    // Optional actions may be null, which counts as not pressed.
    return action && action->WasPressed();
}

}  // namespace

void ZAVT_InputProvider_Actions::Initialize(ZAVT_InputManager* module) {
    owner = module;
    // Cleared first, so that either failure below leaves the ticks idle, even after an earlier
    // success.
    ready = false;
    if (!owner || !owner->ActionsAsset()) return LogError(NoAssetError);

    asset = owner->ActionsAsset();
    Bind();
    // The tick relies on this test and reads the axes, the look and the free-look button without a
    // null check. Actions left out here are tested where they are used, so a new required one
    // belongs in this list.
    ready = collectiveA && pedalsA && cyclicA && engineToggleA && lookA && freeLookA && cameraSwitchA;
    if (!ready) LogError(IncompleteAssetError);
}

void ZAVT_InputProvider_Actions::Bind() {
    flightMap = asset->FindMap("Flight");
    collectiveA = asset->FindAction("Flight", "Collective");
    pedalsA = asset->FindAction("Flight", "Pedals");
    cyclicA = asset->FindAction("Flight", "Cyclic");
    cyclicDeltaA = asset->FindAction("Flight", "CyclicDelta");
    engineToggleA = asset->FindAction("Flight", "EngineToggle");

    cameraMap = asset->FindMap("Camera");
    lookA = asset->FindAction("Camera", "Look");
    freeLookA = asset->FindAction("Camera", "FreeLook");
    cameraSwitchA = asset->FindAction("Camera", "CameraSwitch");
    zoomA = asset->FindAction("Camera", "Zoom");
    zoomAxisA = asset->FindAction("Camera", "ZoomAxis");

    demoMap = asset->FindMap("Demo");
    restartA = asset->FindAction("Demo", "RestartDemo");
    toggleHudA = asset->FindAction("Demo", "ToggleHUD");
}

void ZAVT_InputProvider_Actions::LogError(std::string_view pattern) const {
    // Without a module there is no world, and only the console is left to tell.
    const Log console;
    const Log& log = owner ? owner->GetScene().GetLog() : console;
    log.Error(fmt::format(fmt::runtime(pattern), owner ? owner->Object().Name() : "?"));
}

void ZAVT_InputProvider_Actions::SetMapEnabled(ZAVT_InputChannel channel, bool enabled) {
    using enum ZAVT_InputChannel;
    const Ref<ActionMap>& map = channel == Flight ? flightMap : channel == Camera ? cameraMap : demoMap;
    if (map) map->SetEnabled(enabled);
}

void ZAVT_InputProvider_Actions::Tick(float unscaledDeltaTime) {
    if (!ready || !owner) return;
    const ZAVT_InputConfig* config = owner->Config().get();

    // Read first, since it decides whether the cyclic follows. Collective and pedals keep
    // following during free look.
    curFreeLook = freeLookA->IsHeld();
    curCollective = collectiveA->ReadAxis();
    curPedals = pedalsA->ReadAxis();
    // Looking around borrows the controls of the cyclic, which meanwhile stays where it was.
    if (!curFreeLook) ReadCyclic(config, unscaledDeltaTime);
    GatherLookAndZoom(config, unscaledDeltaTime);
    LatchPresses();
}

void ZAVT_InputProvider_Actions::ReadCyclic(const ZAVT_InputConfig* config, float dt) {
    // Without a configuration the expo is 0, which leaves the stick linear.
    const Vec2 stick = WithExpo(cyclicA->ReadVector(), config ? Clamp01(config->GamepadCyclicExpo()) : 0.0f);

    if (cyclicDeltaA) {
        // A push is an amount per frame, so it is not multiplied by the time step.
        const Vec2 push = cyclicDeltaA->ReadVector() * owner->EffectiveMouseCyclicSensitivity();
        const float recenterRate = config ? config->CyclicRecenterRate() : Defaults.cyclicRecenterRate;
        // Clamped before it recentres, so pushing past the stop stores nothing extra. At 0.9 a
        // push of 0.4 gives 1, not 1.3, and a push back takes effect at once.
        cyclicAccum = ZAVT_Damp::ExpStep(ClampSigned(cyclicAccum + push), Vec2(0.0f), recenterRate, dt);
    }

    // Stick and mouse add up: 0.8 and 0.5 give 1 after the clamp.
    curCyclic = ClampSigned(stick + cyclicAccum);
    // Only the result is inverted. Inverting the accumulator would flip its sign from tick to
    // tick.
    if (config && config->InvertCyclicRoll()) curCyclic.x = -curCyclic.x;
    if (owner->EffectiveInvertCyclicPitch()) curCyclic.y = -curCyclic.y;
}

void ZAVT_InputProvider_Actions::GatherLookAndZoom(const ZAVT_InputConfig* config, float dt) {
    Vec2 look = lookA->ReadVector() * (config ? config->LookSensitivity() : Defaults.lookSensitivity);
    if (config && config->InvertLookY()) look.y = -look.y;
    lookBuffer += look;

    if (zoomA) zoomBuffer += zoomA->ReadAxis();
    // A rate needs the time step: full deflection for 0.02 s adds 1 * 0.02 * 8 = 0.16.
    if (zoomAxisA) zoomBuffer += zoomAxisA->ReadAxis() * dt * ZoomAxisRate;
}

void ZAVT_InputProvider_Actions::LatchPresses() {
    // Or-ed in, because a later tick without a press would otherwise erase one that no sample has
    // taken yet.
    engineEdge |= WasPressed(engineToggleA);
    cameraSwitchEdge |= WasPressed(cameraSwitchA);
    restartEdge |= WasPressed(restartA);
    toggleHudEdge |= WasPressed(toggleHudA);
}

ZAVT_InputState ZAVT_InputProvider_Actions::Consume() {
    const ZAVT_InputState sample{.collective = curCollective,
                                 .pedals = curPedals,
                                 .cyclic = curCyclic,
                                 .look = lookBuffer,
                                 .zoom = zoomBuffer,
                                 .freeLookHeld = curFreeLook,
                                 .engineTogglePressed = engineEdge,
                                 .cameraSwitchPressed = cameraSwitchEdge,
                                 .restartPressed = restartEdge,
                                 .toggleHudPressed = toggleHudEdge};
    // The levels stay, so a second call without a tick between repeats them, but with no look,
    // zoom or presses.
    ClearGathered();
    return sample;
}

void ZAVT_InputProvider_Actions::ResetState() {
    curCollective = curPedals = 0.0f;
    // The accumulator has to go as well, or the next reading would bring the old mouse deflection
    // back.
    curCyclic = cyclicAccum = Vec2(0.0f);
    ClearGathered();
}

void ZAVT_InputProvider_Actions::ClearGathered() {
    lookBuffer = Vec2(0.0f);
    zoomBuffer = 0.0f;
    engineEdge = cameraSwitchEdge = restartEdge = toggleHudEdge = false;
}

void ZAVT_InputProvider_Actions::Dispose() {
    using enum ZAVT_InputChannel;
    // The bindings stay, so maps can still be switched afterwards, but ticks do nothing until the
    // next initialisation.
    for (ZAVT_InputChannel channel : {Flight, Camera, Demo}) SetMapEnabled(channel, false);
    ready = false;
}

}  // namespace GravenfoldGames::ZAVT
