#pragma once

#include <vector>

#include "Runtime/Cameras/ZAVT_CameraManager.h"
#include "Runtime/Input/ZAVT_InputManager.h"
#include "Runtime/UI/ZAVT_HUDManager.h"

namespace GravenfoldGames::ZAVT {

/// Knows the helicopters of a scene and which of them the player flies. It points the camera and the HUD at that one,
/// and gates the player's other helicopters with a flight lock, so that only one answers the controls.
///
/// A lock switches off the "Flight" map of an action asset, so give each of the player's helicopters its own asset.
class ZAVT_SceneManager final : public Component {
public:
    static constexpr int ExecutionOrder = -40;  ///< the player is chosen before anyone else's first frame

    struct Settings {
        Ref<ZAVT_CameraManager> cameraManager{};
        Ref<UI::ZAVT_HUDManager> hudManager{};
        bool autoFindReferences = true;               ///< searches the scene for whichever of the two is missing
        bool registerFirstHelicopterAsPlayer = true;  ///< at the first frame and in `Register`, if there is no player
        bool gateNonActiveInput = true;
    };

    explicit ZAVT_SceneManager(Settings authored);

    /// Those that were active when the manager was created, then those registered since. A destroyed one stays in the
    /// list until it is deregistered.
    const std::vector<Ref<ZAVT_Helicopter>>& AllHelicopters() const { return helicopters; }
    const Ref<ZAVT_Helicopter>& ActivePlayer() const { return activePlayer; }
    const Ref<ZAVT_CameraManager>& CameraManager() const { return settings.cameraManager; }
    const Ref<UI::ZAVT_HUDManager>& HudManager() const { return settings.hudManager; }

    // These take their helicopter by value, because callers pass the very references that they change.

    /// Does not gate the newcomer. `SetActivePlayer(ActivePlayer())` does that, and nothing else.
    void Register(Ref<ZAVT_Helicopter> heli);

    /// Takes a destroyed helicopter too. If it was the player's, no other takes its place.
    void Deregister(Ref<ZAVT_Helicopter> heli);

    /// Registers the helicopter if need be. None clears the player.
    void SetActivePlayer(Ref<ZAVT_Helicopter> heli);
    void ClearActivePlayer();

    /// Moves a helicopter and nothing more: its damage, its spawn pose and its engine stay as they are.
    void Teleport(const Ref<ZAVT_Helicopter>& heli, const Vec3& position, const Quat& rotation,
                  bool resetVelocity = true);
    void RespawnActivePlayer();
    void CycleCameraMode();

    using HelicopterEvent = EventOf<ZAVT_SceneManager, const Ref<ZAVT_Helicopter>&>;
    HelicopterEvent OnHelicopterRegistered;  ///< not for those found at creation
    HelicopterEvent OnHelicopterDeregistered;
    HelicopterEvent OnActivePlayerChanged;  ///< with the new player or none, once camera, HUD and gate have followed

private:
    friend Insider;

    static constexpr std::size_t UsualFleetSize = 8;

    struct GateLock {
        Ref<ZAVT_Helicopter> heli;
        std::shared_ptr<ZAVT_InputLockToken> token;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override { ReleaseAllLocks(); }
    void OnDestroy() override;

    bool IsRegistered(const Ref<ZAVT_Helicopter>& heli) const;
    bool AddToRegistry(const Ref<ZAVT_Helicopter>& heli);
    Ref<ZAVT_Helicopter> PickDefaultPlayer() const;
    void ChangePlayer(const Ref<ZAVT_Helicopter>& heli);
    void Bind(const Ref<ZAVT_Helicopter>& heli);

    // The gate
    void ApplyControlGate();
    bool BelongsBehindGate(const Ref<ZAVT_Helicopter>& heli) const;
    std::vector<GateLock>::iterator LockOf(const Ref<ZAVT_Helicopter>& heli);
    void ReleaseLockFor(const Ref<ZAVT_Helicopter>& heli);
    void ReleaseAllLocks();
    static ZAVT_InputManager* GetInput(const Ref<ZAVT_Helicopter>& heli);
    static bool IsPlayerHeli(const Ref<ZAVT_Helicopter>& heli);

    Settings settings;
    std::vector<Ref<ZAVT_Helicopter>> helicopters;
    std::vector<GateLock> suppressed;
    Ref<ZAVT_Helicopter> activePlayer;
    bool started = false;
};

}  // namespace GravenfoldGames::ZAVT
