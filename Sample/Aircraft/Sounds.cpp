#include "Sample/Aircraft/Sounds.h"

#include <numbers>

#include "Platform/Base/Math.h"
#include "Platform/Base/Random.h"
#include "Sample/Aircraft/Airframe.h"

// A loop has no seam because everything in it is periodic: a tone makes a whole number of cycles, and noise is filtered
// round a circle.

namespace GravenfoldGames::ZAVT::Sample {

namespace {

constexpr int SampleRate = 22050;  // Hz
constexpr float FullTurn = 2.0f * std::numbers::pi_v<float>;

using Signal = std::vector<float>;

std::size_t SamplesIn(float seconds) {
    return SaturatingCast<std::size_t>(std::round(seconds * SampleRate));
}

float Sine(float cycles) {
    return std::sin(FullTurn * Fract(cycles));
}

/// Rises from 0 within about `attack` seconds and dies away within about `decay`. Silent before time 0.
float Pulse(float time, float attack, float decay) {
    constexpr float InaudibleAfterDecays = 12.0f;
    if (time <= 0.0f || time > InaudibleAfterDecays * decay) return 0.0f;
    return time / (time + attack) * std::exp(-time / decay);
}

/// The first time round only settles the filter, so that the signal's end leads into its beginning.
Signal LowPassed(Signal signal, float cutoffHz) {
    const float share = 1.0f - std::exp(-FullTurn * cutoffHz / SampleRate);
    float level = 0.0f;
    for (const float sample : signal) level = Lerp(level, sample, share);
    for (float& sample : signal) sample = level = Lerp(level, sample, share);
    return signal;
}

Signal WithPeak(Signal signal, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(signal);
    for (float& sample : signal) sample *= peak / std::max(-lowest, highest);
    return signal;
}

/// Noise between two frequencies, with a peak of 1.
Signal NoiseBand(float seconds, float lowHz, float highHz, Random& random) {
    Signal noise(SamplesIn(seconds));
    for (float& sample : noise) sample = random.Between(-1.0f, 1.0f);

    noise = LowPassed(LowPassed(std::move(noise), highHz), highHz);
    const Signal below = LowPassed(noise, lowHz);
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] -= below[i];
    return WithPeak(std::move(noise), 1.0f);
}

/// Asks `sound` for each sample, by its index and its time in seconds.
template <class Sound>
std::shared_ptr<const SoundClip> Record(float seconds, Sound sound) {
    constexpr float Peak = 0.9f;
    Signal signal(SamplesIn(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = sound(i, static_cast<float>(i) / SampleRate);
    return std::make_shared<SoundClip>(SoundClip{WithPeak(std::move(signal), Peak), SampleRate});
}

/// Mostly the roar of the jet pipe. The whine is kept low, and beats slowly against its neighbour.
std::shared_ptr<const SoundClip> TurbineLoop(Random& random) {
    constexpr float Seconds = 2.0f;
    const Signal roar = NoiseBand(Seconds, 90.0f, 600.0f, random);
    const Signal hiss = NoiseBand(Seconds, 1200.0f, 3000.0f, random);
    return Record(Seconds, [&](std::size_t i, float t) {
        const float gearbox = 0.16f * Sine(98.0f * t) + 0.09f * Sine(196.5f * t) + 0.05f * Sine(392.0f * t);
        const float whine = 0.045f * Sine(1170.0f * t) + 0.02f * Sine(1173.5f * t) + 0.012f * Sine(2340.0f * t);
        return roar[i] + 0.1f * hiss[i] + gearbox + whine;
    });
}

/// Each blade passes with a thump that is felt, a slap that small loudspeakers can carry, and a swish.
std::shared_ptr<const SoundClip> RotorLoop(Random& random) {
    constexpr float PitchAtFullSpeed = 1.1f;  // at which the audio module plays it
    constexpr float PassesPerSecond = Airframe::MainRotorRpm / 60.0f * Airframe::MainBladeCount / PitchAtFullSpeed;
    constexpr int Passes = 24;
    constexpr float Seconds = Passes / PassesPerSecond;
    constexpr float TailRotorHz = 131.0f / Seconds;

    const Signal slap = NoiseBand(Seconds, 180.0f, 1100.0f, random);
    const Signal swish = NoiseBand(Seconds, 120.0f, 700.0f, random);
    return Record(Seconds, [&](std::size_t i, float t) {
        const float passes = t * PassesPerSecond;
        const float since = Fract(passes) / PassesPerSecond;
        const float strength = SaturatingCast<int>(passes) % 2 == 0 ? 1.0f : 0.85f;  // no two blades track alike
        const float thump = Pulse(since, 0.002f, 0.016f) * (Sine(62.0f * since) + 0.6f * Sine(148.0f * since));
        return strength * (thump + 1.5f * Pulse(since, 0.001f, 0.009f) * slap[i]) +
               (0.14f + 0.08f * Sine(passes + 0.3f)) * swish[i] + 0.025f * Sine(TailRotorHz * t) +
               0.02f * Sine(2.0f * TailRotorHz * t);
    });
}

/// The growl of a gearbox under load.
std::shared_ptr<const SoundClip> StrainLoop(Random& random) {
    constexpr float Seconds = 1.0f;
    const Signal grind = NoiseBand(Seconds, 150.0f, 500.0f, random);
    return Record(Seconds, [&](std::size_t i, float t) {
        const float teeth = 0.3f * Sine(147.0f * t) + 0.2f * Sine(294.0f * t) + 0.1f * Sine(443.0f * t);
        return (teeth + grind[i]) * (0.7f + 0.3f * Sine(26.0f * t));
    });
}

/// The starter winds up and the igniter ticks until the fuel lights. The turbine's loop takes over from there.
std::shared_ptr<const SoundClip> Start(Random& random) {
    constexpr float Seconds = 4.0f;
    constexpr float LightOff = 1.3f;     // s
    constexpr float TickPeriod = 0.22f;  // s
    const Signal spark = NoiseBand(Seconds, 1500.0f, 5000.0f, random);
    const Signal flame = NoiseBand(Seconds, 50.0f, 400.0f, random);
    return Record(Seconds, [&](std::size_t i, float t) {
        const float cycles = 120.0f * t + 110.0f * t * t;
        const float starter = 0.12f * Sine(cycles) + 0.05f * Sine(2.0f * cycles);
        const float igniter = t < LightOff ? Pulse(std::fmod(t, TickPeriod), 0.0005f, 0.006f) * spark[i] : 0.0f;
        const float fade = InverseLerp01(0.0f, 0.2f, t) * InverseLerp01(Seconds, Seconds / 2.0f, t);
        return fade * (starter + 0.7f * igniter + 1.4f * Pulse(t - LightOff, 0.08f, 0.9f) * flame[i]);
    });
}

/// A crunch and a boom, and then pieces of metal coming down.
std::shared_ptr<const SoundClip> Crash(Random& random) {
    constexpr float Seconds = 2.6f;
    constexpr struct {
        float time, hz, loudness;
    } Pieces[] = {{0.03f, 410.0f, 0.3f}, {0.21f, 655.0f, 0.2f}, {0.48f, 530.0f, 0.14f}, {0.83f, 890.0f, 0.08f}};

    const Signal crunch = NoiseBand(Seconds, 400.0f, 3500.0f, random);
    const Signal rumble = NoiseBand(Seconds, 30.0f, 220.0f, random);
    return Record(Seconds, [&](std::size_t i, float t) {
        float sound = 1.2f * Pulse(t, 0.002f, 0.16f) * crunch[i] + 2.0f * Pulse(t, 0.02f, 0.7f) * rumble[i] +
                      Pulse(t, 0.004f, 0.25f) * Sine(48.0f * t);
        for (const auto& [time, hz, loudness] : Pieces) {
            const float ring = Pulse(t - time, 0.001f, 0.07f);
            if (ring > 0.0f) sound += loudness * ring * (Sine(hz * t) + 0.6f * Sine(2.76f * hz * t) + crunch[i]);
        }
        return std::tanh(sound) * InverseLerp01(Seconds, Seconds - 0.6f, t);
    });
}

}  // namespace

Sounds SynthesiseSounds() {
    Random random(1);
    return {TurbineLoop(random), RotorLoop(random), StrainLoop(random), Start(random), Crash(random)};
}

}  // namespace GravenfoldGames::ZAVT::Sample
