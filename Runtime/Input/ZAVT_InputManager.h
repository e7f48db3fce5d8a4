#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Input/ActionAsset.h"
#include "Runtime/Core/ZAVT_Module.h"
#include "Runtime/Input/IZAVT_InputProvider.h"
#include "Runtime/Input/ZAVT_InputConfig.h"
#include "Runtime/Input/ZAVT_InputLockToken.h"

namespace GravenfoldGames::ZAVT {

class ZAVT_Engine;

/// The pilot's hands. It takes a sample from its provider in the first physics step after each frame and hands the
/// commands to the hub. It also keeps the input locks, and captures the player's cursor.
///
/// Maps belong to their asset, so modules on one asset switch them for each other. Give each aircraft its own.
class ZAVT_InputManager : public ZAVT_Module {
public:
    struct Settings {
        std::shared_ptr<ActionAsset> actionsAsset{};      ///< `ZAVT_InputProvider_Actions` says what it must hold
        std::shared_ptr<ZAVT_InputConfig> inputConfig{};  ///< without one: the defaults, but a straight stick
        bool autoEnableMaps = true;                       ///< enable the player's "Flight" and "Camera" maps
        bool isPlayer = true;                             ///< the local player flies this aircraft
    };

    explicit ZAVT_InputManager(Settings authored);

    /// Changes only in physics steps, so whoever reads it in every frame must act on the rising edge of a press.
    ZAVT_InputState CurrentState() const { return currentState; }

    /// Its actions are attached to the world's devices from registration on, whatever the provider.
    const std::shared_ptr<ActionAsset>& ActionsAsset() const { return settings.actionsAsset; }
    const std::shared_ptr<ZAVT_InputConfig>& Config() const { return settings.inputConfig; }
    bool IsPlayer() const { return settings.isPlayer; }

    /// Disposes the present provider and initialises the new one. With none, the commands are zero.
    void SetProvider(std::shared_ptr<IZAVT_InputProvider> newProvider);
    bool IsInputActive() const { return IsProviderReady() && !IsInputLocked(); }

    // The player's own choices, which go before the configuration's

    void SetInvertPitch(bool invert) { invertPitchOverride = invert; }
    void SetCyclicSensitivity(float sensitivity) { cyclicSensitivityOverride = sensitivity; }
    void SetLockCursorDuringFlight(std::optional<bool> lockCursor) { lockCursorOverride = lockCursor; }
    void ClearControlOverrides();

    bool EffectiveInvertCyclicPitch() const;
    float EffectiveMouseCyclicSensitivity() const;
    bool EffectiveLockCursorDuringFlight() const;

    /// Set while on-screen controls need the cursor.
    bool CursorCaptureSuppressed() const { return cursorCaptureSuppressed; }
    void SetCursorCaptureSuppressed(bool suppressed) { cursorCaptureSuppressed = suppressed; }

    // Locks. They stack: a channel is silent from its first lock until its last one is released.

    /// The owner is a component or an object. A lock whose owner is gone, or that has none, ends with the next frame.
    /// Throws `std::invalid_argument` for a value that is no channel.
    std::shared_ptr<ZAVT_InputLockToken> AcquireLock(Ref<const Tracked> owner, ZAVT_InputChannel channel);

    /// Ignores anything but a live lock of this module.
    void ReleaseLock(const std::shared_ptr<ZAVT_InputLockToken>& token);

    bool IsInputLocked() const { return IsLocked(ZAVT_InputChannel::Flight); }
    bool IsCameraLocked() const { return IsLocked(ZAVT_InputChannel::Camera); }

    int TickOrder() const override { return ZAVT_TickOrder::Input; }
    void Initialize(ZAVT_Helicopter& owner) override;
    void OnFixedTick(float fixedDt) override;
    void OnFrameTick(float dt) override;
    void OnLateTick(float dt) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend Insider;

    // The provider and its samples
    bool IsProviderReady() const { return provider && provider->IsReady(); }
    void StartProvider();
    void ApplyMapEnableState();
    void NoteEnabledDemoActions();
    void PublishToHub();
    void HandleEngineToggle();

    // The cursor
    bool WantsCursorCapture() const;
    void UpdateCursorState();
    void SetCursorLocked(bool locked);
    void ReleaseCursor();

    // Locks
    bool IsLocked(ZAVT_InputChannel channel) const { return lockCounts[IndexOf(channel)] > 0; }
    void SweepDeadOwners();
    void OnChannelSuppressed(ZAVT_InputChannel channel);
    void OnChannelReleased(ZAVT_InputChannel channel);

    Settings settings;
    std::shared_ptr<IZAVT_InputProvider> provider;
    bool providerSuspended = false;                ///< disposed only because the module was disabled
    std::vector<Ref<Action>> demoActionsToResume;  ///< enabled by others, and switched off along with the provider

    ZAVT_InputState currentState;
    bool needsConsume = false;
    bool consumedEdgesThisFrame = false;
    Ref<ZAVT_Engine> engine;

    bool cursorLockDesired = false;  ///< this module captured the cursor and wants it to stay so
    bool cursorCaptureSuppressed = false;

    std::array<int, 3> lockCounts{};                               ///< by channel
    std::vector<std::shared_ptr<ZAVT_InputLockToken>> liveTokens;  ///< in the order of acquisition

    std::optional<bool> invertPitchOverride;
    std::optional<float> cyclicSensitivityOverride;
    std::optional<bool> lockCursorOverride;
};

}  // namespace GravenfoldGames::ZAVT
