#pragma once

#include "Platform/Input/Devices.h"
#include "Runtime/Demo/ZAVT_ControlsPanel.h"
#include "Runtime/Modules/ZAVT_Damage.h"
#include "Sample/Aircraft/Airframe.h"
#include "Sample/Airfield/Layout.h"
#include "Sample/SampleScene.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames::ZAVT::Sample {

/// On a first visit the cheat-sheet is open, and holds the controls.
enum class Visit { First, Later };

/// The real sample, headless, with a keyboard plugged in and its first frames behind it.
class SampleWorld : public TestWorld {
public:
    explicit SampleWorld(const SampleOptions& options = {}, Visit visit = Visit::Later)
        : sample(BuildSampleScene(scene, options)) {
        if (visit == Visit::Later) preferences.SetInt(Demo::ZAVT_ControlsPanel::KeyShown, 1);
        player.OnCrashed.Subscribe(player, [this](float) { ++crashes; });
        player.OnRespawned.Subscribe(player, [this] { ++respawns; });
        Step(2);
    }

    void Hold(const KeyboardState& keys, double seconds) {
        keyboard.Queue(keys);
        RunFor(seconds);
        keyboard.Queue({});
    }

    void Tap(Key key) {
        Hold({key}, 0.1);
        RunFor(0.1);
    }

    /// Puts the player's skids there.
    void Launch(const Vec3& skids, const Vec3& velocity = Vec3(0.0f), const Quat& attitude = IdentityRotation) {
        player.Object().SetPose(skids + Axis::Up * Airframe::SkidDrop, attitude);
        player.RigidBody()->SetLinearVelocity(velocity);
        player.RigidBody()->SetAngularVelocity(Vec3(0.0f));
    }

    static Vec3 SkidsOf(const ZAVT_Helicopter& heli) {
        return heli.RigidBody()->Position() - Axis::Up * Airframe::SkidDrop;
    }

    /// The element of the screens that lies at the end of a trail of names, each somewhere below the one before.
    SceneObject& Element(std::initializer_list<std::string_view> trail) const {
        SceneObject* found = sample.screens.Get();
        for (const std::string_view name : trail) {
            found = found->FindDescendant(name);
            if (!found) throw std::invalid_argument("There is no element named " + std::string(name));
        }
        return *found;
    }

    Devices& devices = world.Service<Devices>();
    Preferences& preferences = world.Service<Preferences>();
    Keyboard& keyboard = devices.Add<Keyboard>();
    const SampleScene sample;
    ZAVT_Helicopter& player = *sample.player;
    int crashes = 0, respawns = 0;  ///< of the player
};

class SampleTest : public testing::Test, public SampleWorld {};

}  // namespace GravenfoldGames::ZAVT::Sample
