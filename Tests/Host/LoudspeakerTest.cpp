/*
 * Plays scene sounds through OpenAL's loopback device, which renders into memory, and compares how
 * loud the left and right channels are. Each measurement first updates the loudspeaker, then
 * renders a tenth of a second and moves the world on by the same time. The define must come before
 * the include, as it makes the header declare the extension functions called here.
 */
#define AL_ALEXT_PROTOTYPES

#include <AL/alext.h>

#include "Host/Sound/Loudspeaker.h"
#include "Sample/SampleScene.h"
#include "Tests/Host/HostTest.h"

namespace GravenfoldGames::Host {
namespace {

constexpr int SampleRate = 44100;
constexpr float Silence = 1e-4f;

// A sine of 100 samples to the cycle, which is 441 Hz at this rate, with a peak of 0.3. The
// remainder keeps the angle within one turn, so that precision does not suffer in long clips.
std::shared_ptr<const SoundClip> Tone(float seconds) {
    auto clip = std::make_shared<SoundClip>();
    for (int i = 0; i < static_cast<int>(seconds * SampleRate); ++i) {
        clip->samples.push_back(0.3f * std::sin(360.0f * DegToRad * static_cast<float>(i % 100) / 100.0f));
    }
    return clip;
}

/// Listens through OpenAL's loopback device.
class LoopbackTest : public HostTest {
protected:
    /// Lets a tenth of a second pass, and answers how loud its second half was, left and right.
    Vec2 Listen() {
        loudspeaker.Update();
        // Holds 2205 stereo frames, a twentieth of a second. The second rendering overwrites the
        // first, so whatever still fades or changes right after the update is not measured.
        std::vector<Vec2> samples(SampleRate / 20);
        for (int half = 0; half < 2; ++half) alcRenderSamplesSOFT(device, samples.data(), SampleRate / 20);
        Frames(1, 0.1);

        Vec2 peak(0.0f);
        for (const Vec2& sample : samples) peak = glm::max(peak, glm::abs(sample));
        return peak;
    }

    static constexpr ALCint Stereo[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};

    // Declared before the loudspeaker, which is built on it. The plain pointer stays here because
    // `Listen` renders from it.
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    Loudspeaker loudspeaker{scene, Loudspeaker::Device(device), Stereo};
};

/// Listens from a camera that looks east.
class LoudspeakerTest : public LoopbackTest {
protected:
    // Facing east puts north on the left, so the rotor, 15 units to the north, is heard mostly in
    // `x`.
    LoudspeakerTest() {
        scene.CreateObject("Ear", {Ear, Euler(0, 90, 0)}).Add<Camera>();
        world.Start();
    }

    static constexpr Vec3 Ear{100, 20, 100};
    SceneObject& rotor = scene.CreateObject("Rotor", {Ear + Axis::Forward * 15.0f});
};

TEST_F(LoudspeakerTest, ALoopComesFromItsSideAndFadesWithDistanceAndVolume) {
    const auto group = std::make_shared<MixerGroup>();
    SoundSource& source = rotor.Add<SoundSource>({.clip = Tone(0.02f), .loop = true, .group = group});
    source.Play();
    const Vec2 north = Listen();
    EXPECT_GT(north.x, 0.1f);
    EXPECT_GT(north.x, 3.0f * north.y);

    rotor.SetPosition(Ear - Axis::Forward * 60.0f);
    const Vec2 farSouth = Listen();
    EXPECT_GT(farSouth.y, 3.0f * farSouth.x);
    // The louder ear is compared each time. From 15 to 60 units is four times as far, which leaves
    // a quarter of the level.
    EXPECT_NEAR(farSouth.y / north.x, 0.25f, 0.02f);

    source.SetVolume(0.5f);
    group->volume = 0.5f;
    // The source's volume and its group's multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Listen().y / farSouth.y, 0.25f, 0.02f);

    rotor.SetActive(false);
    EXPECT_LT(Listen().y, Silence);
}

TEST_F(LoudspeakerTest, AOneShotSoundsOnceAtItsPitchAndAFlatSourceOnBothSides) {
    SoundSource& source = rotor.Add<SoundSource>({.pitch = 2.0f, .spatialBlend = 0.0f});
    for (int shot = 0; shot < 2; ++shot) {
        // At double pitch the 0.24 s clip lasts 0.12 s. The first `Listen` measures from 0.05 to
        // 0.1 s and hears it; the second measures from 0.15 to 0.2 s, after its end. The second
        // shot shows that the source can be used again.
        source.PlayOneShot(Tone(0.24f));
        const Vec2 level = Listen();
        EXPECT_GT(level.x, 0.1f);
        EXPECT_NEAR(level.x, level.y, 0.01f);
        EXPECT_LT(Listen().x, Silence);
    }
}

TEST_F(LoopbackTest, TheSamplesRotorIsHeardFromItsSide) {
    const auto sample = ZAVT::Sample::BuildSampleScene(scene, {});
    // With the sample's own camera control off, the ear stays where the test puts it. The circuit
    // and the engine loop go too, so that the rotor is what remains to be heard.
    sample.cameras->SetEnabled(false);
    sample.circuit->Object().Destroy();
    SceneObject& aircraft = sample.player->Object();
    SceneObject& ear = scene.FindAny<Camera>(Include::ActiveOnly)->Object();
    RunFor(1);
    aircraft.FindDescendant("EngineLoop")->SetActive(false);

    // The ear is 15 units west of the aircraft and looks north, which puts the aircraft on its
    // right. The half turn below moves it to the left without changing the distance.
    ear.SetPose(aircraft.Position() - Axis::Right * 15.0f, IdentityRotation);
    const Vec2 toTheRight = Listen();
    EXPECT_GT(toTheRight.y, 0.05f);
    EXPECT_GT(toTheRight.y, 3.0f * toTheRight.x);

    ear.SetRotation(Euler(0, 180, 0));
    const Vec2 toTheLeft = Listen();
    EXPECT_GT(toTheLeft.x, 3.0f * toTheLeft.y);

    aircraft.FindDescendant("RotorLoop")->SetActive(false);
    EXPECT_LT(glm::length(Listen()), Silence) << "what was heard must have been the rotor";
}

TEST_F(HostTest, WithoutASoundDeviceThereIsOneWarning) {
    Loudspeaker silent(scene, nullptr, nullptr);
    world.Start();
    scene.CreateObject("Rotor").Add<SoundSource>({.clip = Tone(0.1f)}).Play();
    silent.Update();
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("no sound device")));
}

}  // namespace
}  // namespace GravenfoldGames::Host
