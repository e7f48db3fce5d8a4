#include "Sample/Aircraft/Effects.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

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
    .startColor = Color::Hex(0x55565C, 0.22f),
    .endColor = Color::Hex(0xB8BCC4, 0.0f),
};

constexpr ParticleEffect Dust{
    .rate = 34.0f,
    .maxParticles = 56,
    .minLifetime = 0.9f,
    .maxLifetime = 1.6f,
    .velocity = {0.0f, 0.4f, 0.0f},
    .scatter = {11.0f, 0.3f, 11.0f},
    .birthRadius = {3.0f, 0.1f, 3.0f},
    .acceleration = {0.0f, 0.9f, 0.0f},
    .drag = 1.2f,
    .startSize = 0.7f,
    .endSize = 2.8f,
    .startColor = Color::Hex(0xE3D5B5, 0.24f),
    .endColor = Color::Hex(0xEDE4CF, 0.0f),
};

constexpr ParticleEffect Explosion{
    .duration = 0.5f,
    .loop = false,
    .rate = 50.0f,
    .burst = 45,
    .maxParticles = 70,
    .minLifetime = 0.7f,
    .maxLifetime = 2.2f,
    .velocity = {0.0f, 3.0f, 0.0f},
    .scatter = {10.0f, 7.0f, 10.0f},
    .birthRadius = Vec3(1.0f),
    .acceleration = {0.0f, 6.0f, 0.0f},
    .drag = 2.6f,
    .startSize = 1.5f,
    .endSize = 4.2f,
    .startColor = Color::Hex(0xFF9A1F),
    .endColor = Color::Hex(0x1A0A0A, 0.0f),
};

}  // namespace

Effects MakeEffects() {
    return {std::make_shared<ParticleEffect>(Exhaust), std::make_shared<ParticleEffect>(Dust),
            std::make_shared<ParticleEffect>(Explosion)};
}

}  // namespace GravenfoldGames::ZAVT::Sample
