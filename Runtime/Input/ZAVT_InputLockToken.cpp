/*
 * Ends a lock from the token's own side by handing the token back to the module that issued it.
 */
#include "Runtime/Input/ZAVT_InputLockToken.h"

#include "Runtime/Input/ZAVT_InputManager.h"

namespace GravenfoldGames::ZAVT {

ZAVT_InputLockToken::ZAVT_InputLockToken(ZAVT_InputManager& issuer, Ref<const Tracked> holder, ZAVT_InputChannel locked)
    : manager(issuer), channel(locked), owner(std::move(holder)) {}

void ZAVT_InputLockToken::Dispose() {
    released = true;
    // Cleared before the call, so a repeated `Dispose` releases nothing.
    if (const auto issuer = std::exchange(manager, nullptr)) issuer->ReleaseLock(shared_from_this());
}

}  // namespace GravenfoldGames::ZAVT
