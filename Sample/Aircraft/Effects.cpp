/*
 * Holds a helicopter's particle effects as constants, which `MakeEffects` copies into shared
 * objects for the emitters. Each particle limit just covers what rate, burst and longest lifetime
 * can have alive at once, so raising one of those calls for a higher limit. All four end in a
 * colour with an alpha of 0, so that particles fade out instead of vanishing.
 */
#include "Sample/Aircraft/Effects.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

// At most 26 * 0.8 = 20.8 puffs are alive, within the limit of 24.
constexpr ParticleEffect Exhaust{
    .rate = 26.0f,
    .maxParticles = 24,
    .minLifetime = 0.45f,
    .maxLifetime = 0.8f,
    .velocity = {0.0f, 1.0f, -3.5f},
    .scatter = Vec3(0.5f),
    .drag = 1.5f,
    .startSize = 0.25f,
    .endSize = 1.1f,
    .startColor = Color::Hex(0x44454C, 0.4f),
    .endColor = Color::Hex(0xB8BCC4, 0.0f),
};

// Here 34 * 1.6 = 54.4 stays under 56.
constexpr ParticleEffect Dust{
    .rate = 34.0f,
    .maxParticles = 56,
    .minLifetime = 0.9f,
    .maxLifetime = 1.6f,
    .velocity = {0.0f, 0.4f, 0.0f},
    .scatter = {15.0f, 0.3f, 15.0f},
    .birthRadius = {4.0f, 0.1f, 4.0f},
    .acceleration = {0.0f, 0.9f, 0.0f},
    .drag = 1.2f,
    .startSize = 1.7f,
    .endSize = 3.8f,
    .startColor = Color::Hex(0xEADDBE, 0.25f),
    .endColor = Color::Hex(0xEDE4CF, 0.0f),
};

// The burst of 36 and 70 * 0.45 = 31.5 more make 67.5, within 68.
constexpr ParticleEffect Fireball{
    .duration = 0.45f,
    .loop = false,
    .rate = 70.0f,
    .burst = 36,
    .maxParticles = 68,
    .minLifetime = 0.35f,
    .maxLifetime = 1.1f,
    .velocity = {0.0f, 3.5f, 0.0f},
    .scatter = {14.0f, 9.0f, 14.0f},
    .birthRadius = Vec3(1.0f),
    .acceleration = {0.0f, 6.0f, 0.0f},
    .drag = 3.0f,
    .startSize = 2.0f,
    .endSize = 3.6f,
    .startColor = Color::Hex(0xFFE14A),
    .endColor = Color::Hex(0xF01400, 0.0f),
};

// A single burst that fills the limit exactly. It does not play on enable, because the crash
// handler in `AddEffects` starts it.
constexpr ParticleEffect Smoke{
    .duration = 0.0f,
    .loop = false,
    .playOnEnable = false,
    .burst = 26,
    .maxParticles = 26,
    .minLifetime = 1.8f,
    .maxLifetime = 4.0f,
    .velocity = {0.0f, 2.5f, 0.0f},
    .scatter = Vec3(7.0f),
    .birthRadius = Vec3(1.2f),
    .acceleration = {0.0f, 3.2f, 0.0f},
    .drag = 1.8f,
    .startSize = 2.0f,
    .endSize = 5.5f,
    .startColor = Color::Hex(0x1E1B1A, 0.9f),
    .endColor = Color::Hex(0x6A6866, 0.0f),
};

}  // namespace

Effects MakeEffects() {
    // The order must follow the fields of `Effects`: all four have the same type, so a swap would
    // still compile.
    return {std::make_shared<ParticleEffect>(Exhaust), std::make_shared<ParticleEffect>(Dust),
            std::make_shared<ParticleEffect>(Fireball), std::make_shared<ParticleEffect>(Smoke)};
}

}  // namespace GravenfoldGames::ZAVT::Sample
