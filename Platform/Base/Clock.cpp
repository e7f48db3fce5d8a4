/*
 * Turns each frame's real length into scaled and unscaled time, and pays the scaled part out in
 * whole physics steps.
 */
#include "Platform/Base/Clock.h"

#include <algorithm>

namespace GravenfoldGames {

void Clock::SetTimeScale(float scale) {
    // NaN fails the comparison too, and so stops time.
    timeScale = scale > 0.0f ? std::min(scale, MaxTimeScale) : 0.0f;
}

int Clock::BeginFrame(double seconds) {
    static_assert(static_cast<float>(Seconds(Step)) == FixedStep());

    const std::chrono::duration<double> counted(seconds > 0.0 ? std::min(seconds, MaxFrameTime) : 0.0);
    unscaledFrame = std::chrono::round<Duration>(counted);
    frame = std::chrono::round<Duration>(counted * timeScale);
    unscaledElapsed += unscaledFrame;
    elapsed += frame;

    unstepped += frame;
    const auto stepsDue = static_cast<int>(unstepped / Step);
    // The remainder carries over: 50 ms gives 2 steps and leaves 10 ms towards the next.
    unstepped %= Step;
    return stepsDue;
}

}  // namespace GravenfoldGames
