/*
 * Keeps a count of locks for each input channel and acts only where that count leaves or reaches
 * zero. Taking and releasing a lock change the token list and the count together, so each count
 * equals the number of live tokens on its channel. The sweep ends the locks whose owner is gone.
 */
#include "Runtime/Input/ZAVT_InputManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

std::shared_ptr<ZAVT_InputLockToken> ZAVT_InputManager::AcquireLock(Ref<const Tracked> owner,
                                                                    ZAVT_InputChannel channel) {
    if (IndexOf(channel) >= lockCounts.size()) {
        throw std::invalid_argument(fmt::format("there is no input channel {}", static_cast<int>(channel)));
    }
    std::shared_ptr<ZAVT_InputLockToken> token(new ZAVT_InputLockToken(*this, std::move(owner), channel));
    liveTokens.push_back(token);
    // The count goes up before anybody is told, so whoever is told already finds the channel
    // locked. A second lock takes it from 1 to 2 and tells nobody.
    if (++lockCounts[IndexOf(channel)] == 1) OnChannelSuppressed(channel);
    return token;
}

void ZAVT_InputManager::ReleaseLock(const std::shared_ptr<ZAVT_InputLockToken>& token) {
    // A token released before is no longer in the list and must not lower the count, or it would
    // undo another owner's lock.
    if (std::erase(liveTokens, token) == 0) return;
    if (--lockCounts[IndexOf(token->Channel())] == 0) OnChannelReleased(token->Channel());
}

void ZAVT_InputManager::SweepDeadOwners() {
    // Whoever hears of a release may release more, so the list can shrink under the walk.
    for (std::size_t i = liveTokens.size(); i-- > 0;) {
        if (i < liveTokens.size() && !liveTokens[i]->Owner()) liveTokens[i]->Dispose();
    }
}

void ZAVT_InputManager::OnChannelSuppressed(ZAVT_InputChannel channel) {
    if (provider) provider->SetMapEnabled(channel, false);
    if (channel != ZAVT_InputChannel::Flight) return;

    // Input gathered before the lock must not come back as a command after it.
    if (provider) provider->ResetState();
    if (Helicopter()) Helicopter()->RaiseInputLockChanged(true);
}

void ZAVT_InputManager::OnChannelReleased(ZAVT_InputChannel channel) {
    if (channel == ZAVT_InputChannel::Camera && !IsPlayer()) return;

    if (provider) provider->SetMapEnabled(channel, true);
    if (channel == ZAVT_InputChannel::Flight && Helicopter()) Helicopter()->RaiseInputLockChanged(false);
}

}  // namespace GravenfoldGames::ZAVT
