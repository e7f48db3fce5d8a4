/*
 * Turns the provider's input into commands for the hub at two rates. A frame tick lets the
 * provider gather, the first physics step after it takes the sample, and further steps of that
 * frame use the same sample again. Levels may be repeated that way, but an engine press must act
 * only once. Disabling the module disposes the provider and enabling it starts the provider again,
 * with the demo actions that were enabled carried across.
 */
#include "Runtime/Input/ZAVT_InputManager.h"

#include "Platform/Input/Devices.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Input/ZAVT_InputProvider_Actions.h"
#include "Runtime/Modules/ZAVT_Engine.h"

namespace GravenfoldGames::ZAVT {

namespace {

constexpr std::size_t UsualLockCount = 8;
constexpr ZAVT_InputConfig::Settings Defaults;

}  // namespace

ZAVT_InputManager::ZAVT_InputManager(Settings authored) : settings(std::move(authored)) {
    liveTokens.reserve(UsualLockCount);
}

void ZAVT_InputManager::Initialize(ZAVT_Helicopter& owner) {
    ZAVT_Module::Initialize(owner);
    engine = owner.Object().FindInTree<ZAVT_Engine>(Include::Inactive);
    // A provider set earlier is kept, and is initialised again by the call below.
    if (!provider) provider = std::make_shared<ZAVT_InputProvider_Actions>();
    StartProvider();
}

void ZAVT_InputManager::SetProvider(std::shared_ptr<IZAVT_InputProvider> newProvider) {
    // The old provider goes first: both may switch maps of the same asset, and a later disposal
    // would turn off what the new one has just enabled.
    if (provider) provider->Dispose();
    provider = std::move(newProvider);
    StartProvider();
}

void ZAVT_InputManager::StartProvider() {
    providerSuspended = false;
    if (!provider) return;

    if (ActionsAsset()) GetScene().Service<Devices>().Attach(*ActionsAsset());
    // This must come before the map states, because the default provider finds its maps here and
    // ignores a switch for a map it has not found.
    provider->Initialize(this);
    ApplyMapEnableState();
}

void ZAVT_InputManager::ApplyMapEnableState() {
    const bool listens = settings.autoEnableMaps && settings.isPlayer;
    // Lock counts outlast a provider, so a new one starts with the locked channels off.
    provider->SetMapEnabled(ZAVT_InputChannel::Flight, listens && !IsInputLocked());
    provider->SetMapEnabled(ZAVT_InputChannel::Camera, listens && !IsCameraLocked());
    // Whoever answers one of these actions enables it.
    provider->SetMapEnabled(ZAVT_InputChannel::Demo, false);
}

void ZAVT_InputManager::OnDisable() {
    if (provider) {
        // Noted before the disposal, which switches the "Demo" map off in the default provider.
        NoteEnabledDemoActions();
        provider->Dispose();
        providerSuspended = true;
    }
    ReleaseCursor();
}

void ZAVT_InputManager::OnEnable() {
    if (providerSuspended && Helicopter()) {
        // Those that were enabled in the meantime must survive the new map state as well.
        NoteEnabledDemoActions();
        StartProvider();
    }
    // Comes after the restart, which turns the "Demo" map off. An action noted twice is merely
    // enabled twice.
    for (const Ref<Action>& action : demoActionsToResume) {
        if (action) action->SetEnabled(true);
    }
    demoActionsToResume.clear();
}

void ZAVT_InputManager::NoteEnabledDemoActions() {
    const ActionMap* demo = ActionsAsset() ? ActionsAsset()->FindMap("Demo") : nullptr;
    if (!demo) return;
    for (const auto& action : demo->Actions()) {
        if (action->IsEnabled()) demoActionsToResume.emplace_back(*action);
    }
}

void ZAVT_InputManager::OnFrameTick(float) {
    SweepDeadOwners();
    if (provider) provider->Tick(Time().UnscaledFrameTime());
    UpdateCursorState();
    // With three physics steps in this frame, the first takes the sample and acts on an engine
    // press, and the other two do neither.
    needsConsume = true;
    consumedEdgesThisFrame = false;
}

void ZAVT_InputManager::OnFixedTick(float) {
    if (!provider) {
        currentState = {};
    } else if (std::exchange(needsConsume, false)) {
        currentState = provider->Consume();
    }

    // Applied in every step, so a lock taken between two steps also silences a sample in use.
    // Look, zoom and the other presses pass through.
    if (IsInputLocked()) {
        currentState.collective = 0.0f;
        currentState.pedals = 0.0f;
        currentState.cyclic = Vec2(0.0f);
        currentState.engineTogglePressed = false;
    }
    PublishToHub();
    HandleEngineToggle();
}

void ZAVT_InputManager::PublishToHub() {
    Helicopter()->commands = {
        .collective = currentState.collective, .pedal = currentState.pedals, .cyclic = currentState.cyclic};
}

void ZAVT_InputManager::HandleEngineToggle() {
    // The press stays in the sample for the frame's other steps.
    if (!currentState.engineTogglePressed || std::exchange(consumedEdgesThisFrame, true)) return;
    if (engine) engine->ToggleEngine();
}

void ZAVT_InputManager::ClearControlOverrides() {
    invertPitchOverride.reset();
    cyclicSensitivityOverride.reset();
    lockCursorOverride.reset();
}

bool ZAVT_InputManager::EffectiveInvertCyclicPitch() const {
    // An override of false still wins, because `value_or` asks whether one is set and not what it
    // holds. The same goes for the two below.
    return invertPitchOverride.value_or(Config() ? Config()->InvertCyclicPitch() : Defaults.invertCyclicPitch);
}

float ZAVT_InputManager::EffectiveMouseCyclicSensitivity() const {
    return cyclicSensitivityOverride.value_or(Config() ? Config()->MouseCyclicSensitivity()
                                                       : Defaults.mouseCyclicSensitivity);
}

bool ZAVT_InputManager::EffectiveLockCursorDuringFlight() const {
    return lockCursorOverride.value_or(Config() ? Config()->LockCursorDuringFlight() : Defaults.lockCursorDuringFlight);
}

}  // namespace GravenfoldGames::ZAVT
