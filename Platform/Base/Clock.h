#pragma once

#include <chrono>

namespace GravenfoldGames {

/// The length of every physics step, s.
constexpr float FixedStep() {
    return 0.02f;
}

/// A world's time. It moves only when told to, and counts in whole nanoseconds so that no step is lost to rounding.
class Clock {
public:
    static constexpr double MaxFrameTime = 0.25;  ///< s; after a stall the world loses time rather than race on
    static constexpr float MaxTimeScale = 100.0f;

    float FrameTime() const { return static_cast<float>(Seconds(frame)); }                  ///< s, scaled
    float UnscaledFrameTime() const { return static_cast<float>(Seconds(unscaledFrame)); }  ///< s
    double Elapsed() const { return Seconds(elapsed); }                  ///< s, scaled, this frame included
    double UnscaledElapsed() const { return Seconds(unscaledElapsed); }  ///< s, this frame included

    /// How far the frame has run past the latest physics step, as a share of a step.
    float StepFraction01() const { return static_cast<float>(Seconds(unstepped) / Seconds(Step)); }

    /// 1 is real time and 0 stands still. A change holds from the next frame.
    void SetTimeScale(float scale);

    /// Opens a frame of the given real length and answers how many physics steps fall into it.
    int BeginFrame(double seconds);

private:
    using Duration = std::chrono::nanoseconds;
    static constexpr Duration Step = std::chrono::milliseconds(20);

    static constexpr double Seconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }

    Duration frame{}, unscaledFrame{};
    Duration elapsed{}, unscaledElapsed{};
    Duration unstepped{};
    float timeScale = 1.0f;
};

}  // namespace GravenfoldGames
