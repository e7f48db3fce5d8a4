#include <bit>
#include <cstdlib>
#include <map>

#include "Platform/Base/Random.h"
#include "Platform/Media/Camera.h"
#include "Platform/Physics/RigidBody.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutRect.h"
#include "Sample/SampleScene.h"
#include "Tests/Support/WorldTest.h"

// The real sample in the hands of a monkey. ZAVT_SOAK_MINUTES sets how long, in simulated minutes.

namespace GravenfoldGames::ZAVT::Sample {
namespace {

/// Works every device at random, meddles with time, and switches and destroys the pieces of the scene.
/// Boils the true pose of every rigid body, at the start of every physics step, down to one number.
class PoseRecorder final : public Component {
public:
    void OnPhysicsStep() override {
        for (const auto& body : GetScene().FindAll<RigidBody>(Include::Inactive)) {
            const Vec3 position = body->Position();
            const Quat rotation = body->Rotation();
            for (const float number :
                 {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w})
                value = (value ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001B3;
        }
        ++steps;
    }

    std::uint64_t value = 0;
    int steps = 0;
};

class Monkey {
public:
    Monkey(World& victim, std::uint64_t seed) : world(victim), random(seed) {}

    /// Plays one frame.
    void Play() {
        if (Chance(0.06f)) PressKeys();
        if (Chance(0.03f)) WorkGamepad();
        if (Chance(0.15f)) MoveMouse();
        if (Chance(0.15f)) MoveFinger();
        if (Chance(0.002f)) UpsetTheHost();
        if (Chance(0.004f)) world.Time().SetTimeScale(Pick({0.0f, 0.1f, 1.0f, 1.0f, 1.0f, 1.0f, 4.0f}));
        if (Chance(0.02f)) SwitchSomething();
        if (Chance(0.004f)) DestroySomething();
        world.Advance(Chance(0.02f) ? Pick({0.0, 1e-9, 1.0, 3.0}) : random.Between(0.004f, 0.05f));
    }

private:
    bool Chance(float probability) { return random.Next01() < probability; }

    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[random.Below(choices.size())];
    }

    Vec2 Deflection() { return {random.Between(-1, 1), random.Between(-1, 1)}; }
    Vec2 Pixel() { return (Deflection() * 0.52f + 0.5f) * Vec2(screen.Size()); }

    void PressKeys() {
        using enum Key;
        KeyboardState keys;
        // It leans on the collective and is sparing with the keys that end a flight, or it would seldom get far.
        keys.Set(W, Chance(0.6f));
        for (Key key : {S, A, D, UpArrow, DownArrow, LeftArrow, RightArrow, C, H}) keys.Set(key, Chance(0.25f));
        for (Key key : {E, R, Escape}) keys.Set(key, Chance(0.015f));
        keyboard.Queue(keys);
    }

    void WorkGamepad() {
        GamepadState state{.leftStick = Deflection(), .rightStick = Deflection()};
        if (Chance(0.3f)) state.buttons.Set(GamepadButton(random.Below(IndexOf(GamepadButton::Count))), true);
        gamepad->Queue(state);
    }

    void MoveMouse() {
        MouseState state{.position = Pixel(), .delta = Deflection() * 300.0f, .scroll = Deflection()};
        for (MouseButton button : {MouseButton::Left, MouseButton::Right}) state.buttons.Set(button, Chance(0.2f));
        mouse.Queue(state);
    }

    void MoveFinger() {
        touchscreen.Queue({.finger = static_cast<int>(random.Below(3)), .position = Pixel(), .down = Chance(0.7f)});
    }

    void UpsetTheHost() {
        devices.Remove(*gamepad);
        gamepad = devices.Add<Gamepad>();
        screen.SetFocus(Chance(0.8f));
        screen.SetSize(Pick({0, 1, 800, 1280, 2400}), Pick({0, 600, 720, 1080}));
    }

    /// Each type is as likely as any other, however many trees and labels there are. The recorder is not its toy.
    Component& AnyComponent() {
        std::map<std::string_view, std::vector<Component*>> byType;
        for (const auto& each : world.GetScene().FindAll<Component>(Include::Inactive)) {
            const Component& component = *each;
            if (typeid(component) == typeid(PoseRecorder)) continue;
            byType[typeid(component).name()].push_back(each.Get());
        }
        const auto& ofOneType = std::next(byType.begin(), static_cast<int>(random.Below(byType.size())))->second;
        return *ofOneType[random.Below(ofOneType.size())];
    }

    /// What it switches off it mostly switches on again, so that the scene does not just go dark.
    void SwitchSomething() {
        if (undo && Chance(0.9f)) return std::exchange(undo, {})();

        const Ref<Component> component = AnyComponent();
        const auto flip = [component, wholeObject = Chance(0.5f)] {
            if (!component) return;
            SceneObject& object = component->Object();
            wholeObject ? object.SetActive(!object.IsActive()) : component->SetEnabled(!component->IsEnabled());
        };
        flip();
        undo = flip;
    }

    void DestroySomething() {
        Component& component = AnyComponent();
        Chance(0.3f) ? component.Object().Destroy() : component.Destroy();
    }

    World& world;
    Random random;
    Devices& devices = world.Service<Devices>();
    Screen& screen = world.Service<Screen>();
    Keyboard& keyboard = devices.Add<Keyboard>();
    Mouse& mouse = devices.Add<Mouse>();
    Touchscreen& touchscreen = devices.Add<Touchscreen>();
    Ref<Gamepad> gamepad = devices.Add<Gamepad>();
    std::function<void()> undo;
};

/// Boils every pose and everything on the HUD down to one number, and notices any that is not finite.
class Fingerprint {
public:
    void Take(const Scene& scene) {
        for (const auto& component : scene.FindAll<Component>(Include::ActiveOnly)) {
            culprit = &component->Object().Name();
            const Transform pose = component->Object().WorldTransform();
            Add(pose.position, pose.Forward(), pose.scale);

            if (auto* camera = dynamic_cast<Camera*>(component.Get())) Add(camera->FieldOfView());
            if (auto* rect = dynamic_cast<LayoutRect*>(component.Get()))
                Add(rect->AnchoredPosition(), rect->AnchorMax());
            if (auto* image = dynamic_cast<Image*>(component.Get())) Add(image->Look().fillAmount, image->Tint().a);
            if (auto* label = dynamic_cast<Label*>(component.Get())) Mix(std::hash<std::string_view>()(label->Text()));
            if (auto* heli = dynamic_cast<ZAVT_Helicopter*>(component.Get())) {
                Add(heli->AltitudeAGL(), heli->Airspeed(), heli->Heading(), heli->RollAngle(), heli->TorquePercent());
            }
        }
    }

    std::uint64_t value = 0;

private:
    void Mix(std::uint64_t bits) { value = (value ^ bits) * 0x100000001B3; }

    void Add(float number) {
        if (!std::isfinite(number)) throw std::runtime_error("a number is not finite on " + *culprit);
        Mix(std::bit_cast<std::uint32_t>(number));
    }
    void Add(Vec2 v) { Add(v.x, v.y); }
    void Add(const Vec3& v) { Add(v.x, v.y, v.z); }
    void Add(const auto& first, const auto& second, const auto&... more) { Add(first), Add(second), (Add(more), ...); }

    const std::string* culprit = nullptr;
};

struct Flight {
    std::uint64_t looks = 0;  ///< of the whole scene, every few frames
    std::uint64_t poses = 0;  ///< of the bodies, every physics step
    int steps = 0;

    bool operator==(const Flight&) const = default;
};

/// One simulated minute in a fresh scene: there is little left of one that the monkey has had for much longer.
Flight SoakForAMinute(std::uint64_t seed) {
    constexpr int FramesBetweenLooks = 10;
    TestWorld test;
    BuildSampleScene(test.scene, {.forceTouchControls = seed % 2 == 0});
    const PoseRecorder& recorder = test.scene.CreateObject("Recorder").Add<PoseRecorder>();
    Monkey monkey(test.world, seed);
    Fingerprint fingerprint;
    while (test.world.Time().Elapsed() < 60) {
        for (int frame = 0; frame < FramesBetweenLooks; ++frame) monkey.Play();
        fingerprint.Take(test.scene);
    }
    return {fingerprint.value, recorder.value, recorder.steps};
}

TEST(SoakTest, SurvivesAMonkeyAndFliesTheSameForTheSameSeed) {
    const char* wanted = std::getenv("ZAVT_SOAK_MINUTES");
    const int minutes = wanted ? std::stoi(wanted) : 4;

    Flight previous;
    for (int seed = 1; seed <= minutes; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Flight flight = SoakForAMinute(seed);
        EXPECT_EQ(SoakForAMinute(seed), flight);
        EXPECT_NE(std::exchange(previous, flight).looks, flight.looks);
    }
}

// Any change in the order of a sum, a fused multiply or another library's rounding shows here. Bullet and libm give
// other last bits on other processors, so the value holds for x86-64 only.
TEST(SoakTest, FliesTheSamePosesToTheLastBitAsBefore) {
#if defined(__x86_64__)
    const Flight flight = SoakForAMinute(1);
    EXPECT_GE(flight.steps, 3000);  // 60 s of simulated time in steps of 0.02 s
    EXPECT_EQ(flight.poses, 0x89683b3001ef3cabu) << std::hex << "0x" << flight.poses;
#else
    GTEST_SKIP() << "the stored poses are those of x86-64, and this processor rounds some last bits otherwise";
#endif
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
