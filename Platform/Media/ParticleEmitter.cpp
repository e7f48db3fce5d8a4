/*
 * Advances an emitter's particles step by step: Age first moves and expires those that exist, then
 * Emit adds new ones, which therefore start unaged. Fractions of a particle are carried over in
 * owed, so the rate holds at any step length. Play sets owed to the burst, which the next Emit
 * pays out.
 */
#include "Platform/Media/ParticleEmitter.h"

#include <stdexcept>

namespace GravenfoldGames {

ParticleEmitter::ParticleEmitter(Settings authored) : settings(std::move(authored)), random(settings.seed) {
    if (!settings.effect) throw std::invalid_argument("a particle emitter needs an effect");
    particles.reserve(static_cast<std::size_t>(std::max(Effect().maxParticles, 0)));
}

void ParticleEmitter::Play() {
    playing = true;
    timePlayed = 0.0f;
    owed = static_cast<float>(Effect().burst);
}

void ParticleEmitter::OnEnable() {
    Staged::OnEnable();
    if (Effect().playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Staged::OnDisable();
    playing = false;
    particles.clear();
}

void ParticleEmitter::Age(float dt) {
    MoveParticles(dt);
    if (playing) Emit(dt);
}

void ParticleEmitter::MoveParticles(float dt) {
    const Vec3 gain = Effect().acceleration * dt;
    // Exponential decay makes the loss to drag independent of how time is cut into steps.
    const float kept = std::exp(-Effect().drag * dt);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + gain) * kept;
        particle.position += particle.velocity * dt;
        particle.age01 += dt / particle.lifetime;
    }
    // Negated so that an age of NaN, from a zero step over a zero lifetime, is removed too.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age01 < 1.0f); });
}

void ParticleEmitter::Emit(float dt) {
    const ParticleEffect& effect = Effect();
    const float emittingFor = effect.loop ? dt : Clamp(effect.duration - timePlayed, 0.0f, dt);
    timePlayed += dt;
    playing = effect.loop || timePlayed < effect.duration;

    // At 10 per s a step of 0.25 s owes 2.5: two are due, and the 0.5 left over makes it three in
    // the next.
    owed += effect.rate * emittingFor;
    float due = std::floor(owed);
    owed -= due;
    // What was due is already subtracted, so particles skipped here or for want of room are not
    // made up later.
    if (!emissionEnabled || due < 1.0f) return;

    const Transform frame = Object().WorldTransform();
    for (; due >= 1.0f && std::ssize(particles) < effect.maxParticles; --due) {
        particles.push_back({.position = frame.TransformPoint(random.InUnitBall() * effect.birthRadius),
                             .velocity = frame.rotation * (effect.velocity + random.InUnitBall() * effect.scatter),
                             .age01 = 0.0f,
                             .lifetime = random.Between(effect.minLifetime, effect.maxLifetime)});
    }
}

}  // namespace GravenfoldGames
