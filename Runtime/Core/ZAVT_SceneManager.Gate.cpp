#include "Runtime/Core/ZAVT_SceneManager.h"

namespace GravenfoldGames::ZAVT {

// Taking or releasing a lock raises an event on the hub, whose handlers may call back into the manager. So no loop
// here keeps an iterator across either.

void ZAVT_SceneManager::ApplyControlGate() {
    const auto firstNeedless = [this] {
        return std::ranges::find_if(suppressed, [this](const GateLock& lock) { return !BelongsBehindGate(lock.heli); });
    };
    for (auto lock = firstNeedless(); lock != suppressed.end(); lock = firstNeedless()) ReleaseLockFor(lock->heli);

    for (std::size_t i = 0; i < helicopters.size(); ++i) {
        const Ref<ZAVT_Helicopter> heli = helicopters[i];
        // An inactive helicopter keeps the lock that it has, but is given none.
        if (BelongsBehindGate(heli) && heli->Object().IsActiveInHierarchy() && LockOf(heli) == suppressed.end()) {
            suppressed.push_back({heli, GetInput(heli)->AcquireLock(*this, ZAVT_InputChannel::Flight)});
        }
    }
}

bool ZAVT_SceneManager::BelongsBehindGate(const Ref<ZAVT_Helicopter>& heli) const {
    return settings.gateNonActiveInput && heli != activePlayer && IsRegistered(heli) && IsPlayerHeli(heli);
}

std::vector<ZAVT_SceneManager::GateLock>::iterator ZAVT_SceneManager::LockOf(const Ref<ZAVT_Helicopter>& heli) {
    return std::ranges::find(suppressed, heli, &GateLock::heli);
}

void ZAVT_SceneManager::ReleaseLockFor(const Ref<ZAVT_Helicopter>& heli) {
    const auto entry = LockOf(heli);
    if (entry == suppressed.end()) return;

    const GateLock lock = std::move(*entry);
    suppressed.erase(entry);
    // Also for a destroyed helicopter: its input module may live on, and nobody else holds the token.
    lock.token->Dispose();
}

void ZAVT_SceneManager::ReleaseAllLocks() {
    for (const GateLock& lock : std::exchange(suppressed, {})) lock.token->Dispose();
}

ZAVT_InputManager* ZAVT_SceneManager::GetInput(const Ref<ZAVT_Helicopter>& heli) {
    return heli ? heli->Object().FindInTree<ZAVT_InputManager>(Include::Inactive) : nullptr;
}

bool ZAVT_SceneManager::IsPlayerHeli(const Ref<ZAVT_Helicopter>& heli) {
    const ZAVT_InputManager* input = GetInput(heli);
    return input && input->IsPlayer();
}

}  // namespace GravenfoldGames::ZAVT
