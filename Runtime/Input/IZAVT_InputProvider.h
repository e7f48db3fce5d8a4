#pragma once

#include "Runtime/Input/ZAVT_InputChannel.h"
#include "Runtime/Input/ZAVT_InputState.h"

namespace GravenfoldGames::ZAVT {

class ZAVT_InputManager;

/// Where an input module gets its samples. Frames and physics steps keep different time, so a provider gathers in
/// `Tick` and hands over in `Consume`.
class IZAVT_InputProvider {
public:
    virtual ~IZAVT_InputProvider() = default;

    virtual bool IsReady() const = 0;

    /// Binds the source to its module, which may be null. It may be called again, with or without a `Dispose` between.
    virtual void Initialize(ZAVT_InputManager* owner) = 0;

    virtual void SetMapEnabled(ZAVT_InputChannel channel, bool enabled) = 0;

    /// Reads the devices, once in each frame.
    virtual void Tick(float unscaledDeltaTime) = 0;

    /// What was gathered since the previous call. It must report each press only once.
    virtual ZAVT_InputState Consume() = 0;

    /// Zeroes the commands and whatever was gathered. Called when flight input becomes locked.
    virtual void ResetState() = 0;

    /// Lets go of the source until the next `Initialize`.
    virtual void Dispose() = 0;
};

}  // namespace GravenfoldGames::ZAVT
