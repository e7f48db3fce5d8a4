#pragma once

#include "Platform/Physics/BoxCollider.h"
#include "Runtime/Modules/ZAVT_Damage.h"
#include "Runtime/Modules/ZAVT_Engine.h"
#include "Runtime/Modules/ZAVT_Rotor.h"
#include "Runtime/Modules/ZAVT_ScriptedInput.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames::ZAVT {

/// A 2 × 2 × 6 m box that flies: hub, scripted input, engine, both rotors and damage.
/// Its object is inactive, so that a test can add to it and change it, until `Launch`.
struct TestAircraft {
    explicit TestAircraft(Scene& scene, const Transform& pose = {{0, 100, 0}}, ZAVT_FlightConfig::Settings flight = {})
        : object(Inactive(scene.CreateObject("Aircraft", pose))),
          heli(object.Add<ZAVT_Helicopter>({.flightConfig = MakeAsset<ZAVT_FlightConfig>(std::move(flight))})) {
        object.Add<BoxCollider>({.size = {2, 2, 6}});
    }

    /// Starts the world too, if it is still being edited.
    void Launch() {
        object.GetScene().Start();
        object.SetActive(true);
    }

    static SceneObject& Inactive(SceneObject& made) {
        made.SetActive(false);
        return made;
    }

    SceneObject& object;
    ZAVT_Helicopter& heli;
    ZAVT_FlightConfig::Settings& config = Insider::SettingsOf(*heli.FlightConfig());
    RigidBody& body = *object.Find<RigidBody>();
    ZAVT_ScriptedInput& input = object.Add<ZAVT_ScriptedInput>();
    ZAVT_Engine& engine = object.Add<ZAVT_Engine>();
    ZAVT_Damage& damage = object.Add<ZAVT_Damage>();
    ZAVT_Rotor& mainRotor = object.CreateChild("MainRotor", {{0, 1.5f, 0}}).Add<ZAVT_Rotor>();
    ZAVT_Rotor& tailRotor =
        object.CreateChild("TailRotor", {{0, 0, -3}}).Add<ZAVT_Rotor>({.rotorRole = ZAVT_RotorRole::Tail});
};

/// Level ground at height 0, a kilometre across.
inline SceneObject& AddGround(Scene& scene) {
    return CreatePlane(scene, "Ground", {.scale = {100, 1, 100}});
}

/// The ground below an aircraft as its probe finds it, but casting each ray through the whole world.
inline std::optional<float> GroundByWholeWorldCasts(const Physics& physics, const SceneObject& aircraft,
                                                    const Vec3& origin, float reach, LayerMask layers) {
    constexpr float StepInside = 0.01f;  // m
    float travelled = 0.0f;
    for (int cast = 0; cast < ZAVT_Helicopter::MaxGroundProbeIterations && travelled < reach; ++cast) {
        const auto hit = physics.CastRay({origin + Axis::Down * travelled, Axis::Down, reach - travelled, layers});
        if (!hit) break;
        if (!hit->collider->Object().IsWithin(aircraft)) return travelled + hit->distance;
        travelled += hit->distance + StepInside;
    }
    return std::nullopt;
}

/// Hands the hub a contact, as physics does after an advance.
inline void Strike(ZAVT_Helicopter& heli, float speed) {
    static_cast<ContactListener&>(heli).OnContactBegin({.relativeVelocity = {0, speed, 0}});
}

}  // namespace GravenfoldGames::ZAVT
