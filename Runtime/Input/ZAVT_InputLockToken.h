#pragma once

#include <memory>

#include "Platform/Base/Ref.h"
#include "Runtime/Input/ZAVT_InputChannel.h"

namespace GravenfoldGames::ZAVT {

class ZAVT_InputManager;

/// One lock on a channel, from `ZAVT_InputManager::AcquireLock`. It may outlive both its module and its owner.
///
/// Dropping the token does not release the lock: that takes `Dispose`, the module's `ReleaseLock` or the owner's end.
class ZAVT_InputLockToken final : public std::enable_shared_from_this<ZAVT_InputLockToken> {
public:
    ZAVT_InputLockToken(const ZAVT_InputLockToken&) = delete;
    ZAVT_InputLockToken& operator=(const ZAVT_InputLockToken&) = delete;

    ZAVT_InputChannel Channel() const { return channel; }
    const Ref<const Tracked>& Owner() const { return owner; }

    /// Whether it has been disposed. The module's `ReleaseLock` leaves this false.
    bool Released() const { return released; }

    /// Releases the lock, unless that has happened already.
    void Dispose();

private:
    friend ZAVT_InputManager;

    ZAVT_InputLockToken(ZAVT_InputManager& issuer, Ref<const Tracked> holder, ZAVT_InputChannel locked);

    Ref<ZAVT_InputManager> manager;
    ZAVT_InputChannel channel;
    Ref<const Tracked> owner;
    bool released = false;
};

}  // namespace GravenfoldGames::ZAVT
