/*
 * Checks how an aircraft's sounds and particle effects follow its engine, rotor, load and crashes.
 * The tests change the aircraft, step the world and then read the sound sources and emitters.
 * Where falling would get in the way, the body is made kinematic.
 */
#include "Runtime/Modules/ZAVT_Audio.h"
#include "Runtime/Modules/ZAVT_VFX.h"
#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

class AudioTest : public WorldTest {
protected:
    AudioTest() { craft.body.SetKinematic(true); }

    const SoundSource& Source(std::string_view name) const {
        return *craft.object.FindDescendant(name)->Find<SoundSource>();
    }

    const std::shared_ptr<SoundClip> clip = std::make_shared<SoundClip>(SoundClip{std::vector<float>(10), 1});
    TestAircraft craft{scene, {}, {.profileBlend = 0, .rotorSpinDownDuration = 0, .startStopCooldown = 0}};
    ZAVT_Audio& audio =
        craft.object.Add<ZAVT_Audio>({.engineLoop = clip, .startClip = clip, .crashClip = clip, .strainClip = clip});
};

TEST_F(AudioTest, LoopsEaseAfterTheRotorAndStopWithIt) {
    craft.Launch();
    Step();
    // With the step before it this makes one second, so at a rate of 6 a second the loops have
    // covered 1 - e^-6, or 0.9975, of the way: the engine's volume is 0.6 * 0.9975 = 0.5985.
    RunFor(0.98, 200);
    const float eased = 1 - std::exp(-6.0f);
    EXPECT_NEAR(Source("EngineLoop").Volume(), 0.6f * eased, 1e-5f);
    EXPECT_NEAR(Source("EngineLoop").Pitch(), 1 + 0.15f * eased, 1e-5f);
    EXPECT_NEAR(Source("RotorLoop").Volume(), 0.5f * eased, 1e-5f);
    EXPECT_NEAR(Source("RotorLoop").Pitch(), 1 + 0.1f * eased, 1e-5f);
    EXPECT_TRUE(Source("EngineLoop").IsPlaying());
    EXPECT_FALSE(Source("RotorLoop").IsPlaying()) << "it has no clip";

    craft.engine.StopEngine();
    Step();
    EXPECT_FALSE(Source("EngineLoop").IsPlaying());
}

TEST_F(AudioTest, StrainsUnderTorqueOrLoadWhicheverIsGreater) {
    Insider::SettingsOf(audio).blendRate = 0;
    craft.Launch();
    const struct {
        float torque01, loadFactor, strain01;
    } cases[] = {{0.5f, 1, 0}, {0.604f, 1, 0.01f}, {0.8f, 1, 0.5f}, {0.7f, 2.15f, 0.5f}, {0.5f, 9, 1}};
    // Strain from torque begins at 0.6 and grows by 2.5 per unit, so 0.8 gives 0.5. A torque of
    // 0.7 would give 0.25, but the load of 2.15 gives 0.5 and wins.
    for (const auto& [torque01, loadFactor, strain01] : cases) {
        craft.input.SetCommandCollective(2 * torque01 - 1);
        Step(2);
        // From rest, this change of velocity in one step is an acceleration of g * (1 - n), which
        // is felt as a load of n: 2.15 takes 1.15 g upward. A kinematic body adds no gravity of
        // its own.
        craft.body.SetLinearVelocity(Physics::Gravity * (1 - loadFactor) * FixedStep());
        Step();
        EXPECT_NEAR(Source("StrainLoop").Volume(), 0.6f * strain01, 1e-4f);
        EXPECT_NEAR(Source("StrainLoop").Pitch(), 0.95f + 0.1f * strain01, 1e-4f);
        EXPECT_EQ(Source("StrainLoop").IsPlaying(), strain01 > 0.02f);
    }
}

TEST_F(AudioTest, PlaysOneShotsForAStartAndACrashWhileItLives) {
    craft.Launch();
    craft.heli.UnregisterModule(audio);
    craft.heli.RegisterModule(audio);
    craft.engine.StopEngine();
    EXPECT_EQ(Source("OneShots").OneShots().size(), 0u);

    craft.engine.StartEngine();
    Strike(craft.heli, 30);
    // The contact is judged in the step below, which the module still lives through, so the crash
    // clip joins the start clip.
    audio.Destroy();
    Step();
    EXPECT_EQ(Source("OneShots").OneShots().size(), 2u);
    EXPECT_EQ(Source("OneShots").Volume(), 1);

    craft.engine.StopEngine();
    craft.engine.StartEngine();
    EXPECT_EQ(Source("OneShots").OneShots().size(), 2u);
}

class EffectsTest : public WorldTest {
protected:
    TestAircraft craft{scene, {}, {.rotorSpinDownDuration = 0}};
    ParticleEmitter& exhaust = craft.object.CreateChild("Exhaust").Add<ParticleEmitter>();
    ParticleEmitter& dust = craft.object.CreateChild("Dust").Add<ParticleEmitter>();
    ZAVT_VFX& effects = craft.object.Add<ZAVT_VFX>({.exhaust = {nullptr, exhaust}, .groundDust = dust});
};

TEST_F(EffectsTest, EmitsWhileTheRotorTurnsAndRaisesDustOnlyLowDown) {
    AddGround(scene);
    craft.body.SetKinematic(true);
    craft.Launch();
    for (const auto& [height, dusty] : {std::pair(6.0f, false), {5.9f, true}}) {
        craft.object.SetPosition({0, height, 0});
        // Switched off by hand, so that the check below can pass only if this step turns it on
        // again.
        exhaust.SetEmissionEnabled(false);
        Step();
        EXPECT_TRUE(exhaust.EmissionEnabled());
        EXPECT_EQ(dust.EmissionEnabled(), dusty);
    }

    craft.engine.StopEngine();
    Step();
    EXPECT_FALSE(exhaust.EmissionEnabled() || dust.EmissionEnabled());
}

TEST_F(EffectsTest, AnExplosionOutlastsTheAircraftUntilItsLastParticle) {
    Insider::SettingsOf(effects).crashExplosionTemplate = std::make_shared<ParticleEffect>(
        ParticleEffect{.duration = 1, .loop = false, .playOnEnable = false, .maxLifetime = 2});
    craft.object.SetPose({7, 8, 9}, Euler(10, 20, 30));
    craft.Launch();
    Strike(craft.heli, 30);
    craft.object.Destroy();
    Step();

    // The aircraft's own emitters went with it, which leaves the explosion as the one emitter to
    // find.
    const Ref<ParticleEmitter> explosion = scene.FindAny<ParticleEmitter>(Include::ActiveOnly);
    EXPECT_EQ(explosion->Object().Position(), Vec3(7, 8, 9));
    EXPECT_EQ(explosion->Object().Rotation(), IdentityRotation);
    EXPECT_TRUE(explosion->IsPlaying());
    // One second of emission and two of particle life make 3 s: with the step above this is 2.98
    // s, and the next run ends at 3.04 s.
    RunFor(2.96);
    EXPECT_TRUE(explosion);
    RunFor(0.06);
    EXPECT_FALSE(explosion);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
