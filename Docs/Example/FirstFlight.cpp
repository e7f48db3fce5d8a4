#include <cstdio>

#include "Platform/Physics/BoxCollider.h"
#include "Platform/World.h"
#include "Runtime/Modules/ZAVT_Engine.h"
#include "Runtime/Modules/ZAVT_Rotor.h"
#include "Runtime/Modules/ZAVT_ScriptedInput.h"

using namespace GravenfoldGames;
using namespace GravenfoldGames::ZAVT;

int main() {
    World world;
    CreatePlane(world.GetScene(), "Ground", {.scale = {100, 1, 100}});

    // A helicopter is one object with a hub, and modules anywhere below it.
    SceneObject& aircraft = world.GetScene().CreateObject("Helicopter", {.position = {0, 1, 0}});
    aircraft.Add<BoxCollider>({.size = {2, 2, 6}});
    auto& heli = aircraft.Add<ZAVT_Helicopter>({.flightConfig = MakeAsset<ZAVT_FlightConfig>({.mass = 1200})});
    auto& pilot = aircraft.Add<ZAVT_ScriptedInput>();
    aircraft.Add<ZAVT_Engine>();
    aircraft.CreateChild("MainRotor", {.position = {0, 1.5f, 0}}).Add<ZAVT_Rotor>();
    aircraft.CreateChild("TailRotor", {.position = {0, 0, -3}}).Add<ZAVT_Rotor>({.rotorRole = ZAVT_RotorRole::Tail});

    // Climb to 20 m and stay there: half a minute at 60 frames a second, as fast as the machine can.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        const float climbWanted = Clamp(0.5f * (20 - heli.AltitudeAGL()), -3, 3);
        pilot.SetCommandCollective(heli.HoverCollectiveHint() + 0.3f * (climbWanted - heli.VerticalSpeed()));
        world.Advance(1.0 / 60);
    }
    std::printf("Hovering at %.1f m, rotor at %.0f rpm\n", heli.AltitudeAGL(), heli.MainRotorRPM());
}
