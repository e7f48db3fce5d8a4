#include "Runtime/Core/ZAVT_SceneManager.h"

#include "Runtime/Core/ZAVT_ObjectQuery.h"
#include "Runtime/Modules/ZAVT_Damage.h"

namespace GravenfoldGames::ZAVT {

ZAVT_SceneManager::ZAVT_SceneManager(Settings authored) : settings(std::move(authored)) {
    helicopters.reserve(UsualFleetSize);
    suppressed.reserve(UsualFleetSize);
}

void ZAVT_SceneManager::OnCreate() {
    const Scene& scene = GetScene();
    for (const auto& heli : ZAVT_ObjectQuery::FindAll<ZAVT_Helicopter>(scene, false)) {
        if (!IsRegistered(heli)) helicopters.push_back(heli);
    }

    if (!settings.autoFindReferences) return;
    if (!settings.cameraManager) settings.cameraManager = scene.FindAny<ZAVT_CameraManager>(Include::Inactive);
    if (!settings.hudManager) settings.hudManager = scene.FindAny<UI::ZAVT_HUDManager>(Include::Inactive);
}

void ZAVT_SceneManager::OnEnable() {
    if (started) ApplyControlGate();
}

void ZAVT_SceneManager::OnFirstFrame() {
    started = true;
    if (settings.registerFirstHelicopterAsPlayer && !activePlayer) {
        if (const auto chosen = PickDefaultPlayer()) return SetActivePlayer(chosen);
    }
    ApplyControlGate();
}

void ZAVT_SceneManager::OnDestroy() {
    ReleaseAllLocks();
    helicopters.clear();
    activePlayer = nullptr;
}

// The registry

void ZAVT_SceneManager::Register(Ref<ZAVT_Helicopter> heli) {
    if (AddToRegistry(heli) && settings.registerFirstHelicopterAsPlayer && !activePlayer) SetActivePlayer(heli);
}

void ZAVT_SceneManager::Deregister(Ref<ZAVT_Helicopter> heli) {
    if (heli.IsEmpty()) return;

    const bool wasRegistered = std::erase(helicopters, heli) > 0;
    ReleaseLockFor(heli);
    if (heli == activePlayer) ChangePlayer(nullptr);
    if (wasRegistered) OnHelicopterDeregistered.Raise(heli);
}

bool ZAVT_SceneManager::IsRegistered(const Ref<ZAVT_Helicopter>& heli) const {
    return std::ranges::find(helicopters, heli) != helicopters.end();
}

bool ZAVT_SceneManager::AddToRegistry(const Ref<ZAVT_Helicopter>& heli) {
    if (!heli || IsRegistered(heli)) return false;
    helicopters.push_back(heli);
    OnHelicopterRegistered.Raise(heli);
    return true;
}

// The active player

void ZAVT_SceneManager::SetActivePlayer(Ref<ZAVT_Helicopter> heli) {
    if (!heli) return ClearActivePlayer();

    AddToRegistry(heli);
    if (heli == activePlayer) return ApplyControlGate();
    ChangePlayer(heli);
}

void ZAVT_SceneManager::ClearActivePlayer() {
    if (activePlayer) ChangePlayer(nullptr);
}

Ref<ZAVT_Helicopter> ZAVT_SceneManager::PickDefaultPlayer() const {
    auto chosen = std::ranges::find_if(helicopters, IsPlayerHeli);
    if (chosen == helicopters.end()) chosen = std::ranges::find_if(helicopters, &Ref<ZAVT_Helicopter>::Get);
    return chosen != helicopters.end() ? *chosen : nullptr;
}

void ZAVT_SceneManager::ChangePlayer(const Ref<ZAVT_Helicopter>& heli) {
    activePlayer = heli;
    Bind(heli);
    ApplyControlGate();
    OnActivePlayerChanged.Raise(heli);
}

void ZAVT_SceneManager::Bind(const Ref<ZAVT_Helicopter>& heli) {
    if (settings.cameraManager) settings.cameraManager->SetTarget(heli);
    if (settings.hudManager) settings.hudManager->SetTarget(heli);
}

// Conveniences for game code

void ZAVT_SceneManager::Teleport(const Ref<ZAVT_Helicopter>& heli, const Vec3& position, const Quat& rotation,
                                 bool resetVelocity) {
    if (!heli) return;

    if (resetVelocity && heli->RigidBody()) {
        heli->RigidBody()->SetLinearVelocity(Vec3(0.0f));
        heli->RigidBody()->SetAngularVelocity(Vec3(0.0f));
    }
    heli->Object().SetPose(position, rotation);
}

void ZAVT_SceneManager::RespawnActivePlayer() {
    if (!activePlayer) return;
    if (auto* damage = activePlayer->Object().FindInTree<ZAVT_Damage>(Include::Inactive)) damage->RespawnAtSpawn();
}

void ZAVT_SceneManager::CycleCameraMode() {
    if (settings.cameraManager) settings.cameraManager->ToggleMode();
}

}  // namespace GravenfoldGames::ZAVT
