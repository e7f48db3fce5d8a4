/*
 * Checks that sounds and particles begin and end on the world's clock, by running a scene for set
 * times and counting what still lives.
 */
#include "Platform/Media/ParticleEmitter.h"
#include "Platform/Media/SoundSource.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {
namespace {

using StageTest = WorldTest;

TEST_F(StageTest, SoundsEndWithTheirClipsAndWithTheirObject) {
    // 100 samples at 100 a second last 1 s, and 0.5 s at pitch 2: the one-shot is there after 0.4
    // s and gone after 0.6 s, while the loop goes on.
    const auto second = std::make_shared<SoundClip>(SoundClip{std::vector<float>(100), 100});
    SoundSource& source = scene.CreateObject("Horn").Add<SoundSource>({.clip = second, .loop = true, .pitch = 2});
    world.Start();
    source.Play();
    source.PlayOneShot(second);

    RunFor(0.4);
    EXPECT_EQ(source.OneShots().size(), 1u);
    RunFor(0.2);
    EXPECT_EQ(source.OneShots().size(), 0u) << "at double pitch it lasts half a second";
    EXPECT_TRUE(source.IsPlaying());

    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(world.Service<Stage>().All<SoundSource>().empty());
}

TEST_F(StageTest, ParticlesAreBornAtTheirRateAndOutliveTheEmissionSwitch) {
    const ParticleEffect smoke{.rate = 25, .burst = 5, .velocity = {0, 0, 2}, .scatter = Vec3(0)};
    ParticleEmitter& emitter = scene.CreateObject("Chimney", {{0, 9, 0}, Euler(0, 90, 0)})
                                   .Add<ParticleEmitter>({.effect = std::make_shared<ParticleEffect>(smoke)});
    RunFor(0.4);
    // 0.4 s at 25 a second gives 10, and the burst 5 more.
    EXPECT_EQ(emitter.Particles().size(), 15u);

    emitter.SetEmissionEnabled(false);
    RunFor(0.12);
    ASSERT_EQ(emitter.Particles().size(), 15u);
    // Half a second at speed 2, turned from z to x, makes 1 m.
    EXPECT_THAT(emitter.Particles()[0].position, IsNear(Vec3(1, 9, 0)));
    RunFor(1);
    EXPECT_EQ(emitter.Particles().size(), 0u);
}

}  // namespace
}  // namespace GravenfoldGames
