#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Platform/Base/Color.h"
#include "Platform/Base/Random.h"
#include "Platform/Media/Stage.h"

namespace GravenfoldGames {

/// How an emitter's particles are born, move and look. One effect can serve many emitters.
struct ParticleEffect {
    float duration = 5.0f;  ///< s for which an effect that does not loop emits
    bool loop = true;
    bool playOnEnable = true;
    float rate = 10.0f;  ///< particles per s
    int burst = 0;       ///< particles at the moment it starts to play
    int maxParticles = 256;

    float minLifetime = 1.0f;  ///< s
    float maxLifetime = 1.0f;  ///< s

    // In the emitter's frame. Once born, a particle lives in world space.
    Vec3 velocity{0.0f};     ///< m/s, the same for all
    Vec3 scatter{1.0f};      ///< m/s, the most that chance adds along each axis
    Vec3 birthRadius{0.0f};  ///< m, the half-axes of the ellipsoid in which they appear

    Vec3 acceleration{0.0f};  ///< m/s², world
    float drag = 0.0f;        ///< 1/s

    float startSize = 1.0f;  ///< m across
    float endSize = 1.0f;
    Color startColor{};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
};

/// Simulates the particles of one effect; a host draws them. Disabling it stops it and removes them.
class ParticleEmitter final : public Staged<ParticleEmitter> {
public:
    struct Settings {
        std::shared_ptr<const ParticleEffect> effect = std::make_shared<ParticleEffect>();
        std::uint64_t seed = 0;
    };

    struct Particle {
        Vec3 position;  ///< m, world
        Vec3 velocity;  ///< m/s, world
        float age01;
        float lifetime;  ///< s
    };

    explicit ParticleEmitter(Settings authored);

    const ParticleEffect& Effect() const { return *settings.effect; }
    std::span<const Particle> Particles() const { return particles; }

    /// Starts the effect from its beginning.
    void Play();
    bool IsPlaying() const { return playing; }

    /// While this is off no particles are born. Those already there live on.
    bool EmissionEnabled() const { return emissionEnabled; }
    void SetEmissionEnabled(bool on) { emissionEnabled = on; }

private:
    friend Stage;

    void OnEnable() override;
    void OnDisable() override;
    void Age(float dt);
    void MoveParticles(float dt);
    void Emit(float dt);

    Settings settings;
    Random random;
    std::vector<Particle> particles;
    bool emissionEnabled = true;
    bool playing = false;
    float timePlayed = 0.0f;  ///< s
    float owed = 0.0f;        ///< particles that are due, and the fraction of the next
};

}  // namespace GravenfoldGames
