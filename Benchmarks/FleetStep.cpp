/*
 * Measures what a physics step costs with a formation of complete helicopters, in time,
 * allocations and heap per aircraft. A run builds a world with ground, notes the heap, adds the
 * fleet, starts the world and lets it settle before the timed loop begins. A step puts the
 * formation back if its leg is over, then sets the pilots' commands, then advances the physics, so
 * the physics acts on fresh commands. The run ends by checking that the fleet still flies as
 * intended, and reports an error if not.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Benchmarks/Formation.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/World.h"
#include "Runtime/Modules/ZAVT_Damage.h"
#include "Runtime/Modules/ZAVT_Engine.h"
#include "Runtime/Modules/ZAVT_Rotor.h"
#include "Runtime/Modules/ZAVT_ScriptedInput.h"
#include "Tests/Support/Allocations.h"

namespace GravenfoldGames::ZAVT {
namespace {

// Holds references to modules that live in the scene's objects, so it must not be used after those
// objects are gone.
class Fleet {
public:
    Fleet(Scene& scene, int count) {
        const auto config = MakeAsset<ZAVT_FlightConfig>({.mass = Formation::Mass});
        for (int i = 0; i < count; ++i) {
            SceneObject& object = scene.CreateObject("Aircraft", {Formation::PlaceOf(i, count)});
            object.Add<BoxCollider>({.size = Formation::BoxSize});
            aircraft.push_back(
                {object.Add<ZAVT_Helicopter>({.flightConfig = config}), object.Add<ZAVT_ScriptedInput>()});
            object.Add<ZAVT_Engine>();
            object.Add<ZAVT_Damage>();
            object.CreateChild("MainRotor", {{0.0f, 1.5f, 0.0f}}).Add<ZAVT_Rotor>();
            object.CreateChild("TailRotor", {{0.0f, 0.0f, -3.0f}}).Add<ZAVT_Rotor>({.rotorRole = ZAVT_RotorRole::Tail});
            object.Find<RigidBody>()->SetLinearVelocity(Formation::Velocity);
        }
    }

    /// Holds the formation's height, speed and heading.
    void Steer() {
        for (auto& [heli, input] : aircraft) {
            const float climbWanted = 0.5f * (Formation::Height - heli.AltitudeMSL());
            // Two nested corrections: an aircraft 2 m too low wants to climb at 1 m/s, and if it
            // is level it gets 0.2 above the hover hint. As it reaches 1 m/s that extra falls to
            // nothing.
            input.SetCommandCollective(heli.HoverCollectiveHint() + 0.2f * (climbWanted - heli.VerticalSpeed()));
            input.SetCommandCyclic({0.0f, 0.08f + 0.02f * (Formation::Velocity.z - heli.GroundSpeed())});
            // Headings above 180 become negative, so the turn back is the short one: 350 counts as
            // -10 and gives a pedal of 0.5, while 10 gives -0.5.
            input.SetCommandPedal(-0.05f * (heli.Heading() > 180.0f ? heli.Heading() - 360.0f : heli.Heading()));
        }
    }

    // Sets positions and leaves the velocities alone, so the cruise goes on from the new place.
    void ReturnToStart() {
        const auto count = static_cast<int>(aircraft.size());
        for (int i = 0; auto& [heli, input] : aircraft) heli.Object().SetPosition(Formation::PlaceOf(i++, count));
    }

    bool IsOnStation() const {
        return std::ranges::all_of(aircraft, [](const Aircraft& one) {
            return std::abs(one.heli.AltitudeAGL() - Formation::Height) < 5.0f &&
                   std::abs(one.heli.GroundSpeed() - Formation::Velocity.z) < 3.0f && one.heli.ETLFactor() > 1.0f;
        });
    }

private:
    struct Aircraft {
        ZAVT_Helicopter& heli;
        ZAVT_ScriptedInput& input;
    };

    // In order of creation, which ReturnToStart relies on to give an aircraft the same place as
    // the constructor did.
    std::vector<Aircraft> aircraft;
};

double HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts blocks that it maps directly apart from those in its arenas, so both are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// One physics step of a world full of helicopters in cruise, their autopilot included.
void FleetStep(benchmark::State& state) {
    constexpr int StepsToSettle = 50;
    const auto count = static_cast<int>(state.range(0));

    World world;
    Scene& scene = world.GetScene();
    CreatePlane(scene, "Ground", {.scale = {Formation::GroundSize / 10, 1.0f, Formation::GroundSize / 10}});
    const double heapWithoutFleet = HeapBytesInUse();
    Fleet fleet(scene, count);
    world.Start();

    int steps = 0;
    const auto step = [&] {
        // The settling steps count too, so the first return falls on the 4950th measured step.
        if (++steps % Formation::StepsPerLeg == 0) fleet.ReturnToStart();
        fleet.Steer();
        scene.RunPhysicsStep([&] { world.Service<Physics>().Advance(); });
    };
    for (int i = 0; i < StepsToSettle; ++i) step();
    // Read after settling, so it includes whatever Start and the first steps allocated. With one
    // aircraft, all of that is put down to it.
    const double fleetBytes = HeapBytesInUse() - heapWithoutFleet;

    const std::size_t allocations = AllocationsDuring([&] {
        for (auto _ : state) step();
    });
    // A total over the whole timed loop, not a figure per step.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["KiBPerAircraft"] = fleetBytes / 1024 / count;
    if (!fleet.IsOnStation()) state.SkipWithError("the fleet left its station");
}

BENCHMARK(FleetStep)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace GravenfoldGames::ZAVT
