/*
 * Tests which helicopter the scene manager treats as the player's, and what follows from a change:
 * camera and HUD are bound to it and the input of the others is locked. The first step makes the
 * manager collect the active helicopters and pick a player. After that the tests register, select,
 * disable and destroy, and read the order of events from a list of short strings. Many cases turn
 * on the gate being applied at certain moments, such as a call to `SetActivePlayer`, and not
 * whenever the list changes.
 */
#include "Runtime/Core/ZAVT_SceneManager.h"
#include "Tests/Runtime/Cameras/CameraRig.h"
#include "Tests/Runtime/PilotedAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heli = Ref<ZAVT_Helicopter>;

/// Two of the player's helicopters, a camera and a HUD, in a world that is still being edited.
class SceneManagerTest : public WorldTest {
protected:
    SceneManagerTest() {
        // The aircraft are built inactive, and the manager passes over those that still are when
        // it collects them.
        a.object.SetActive(true);
        b.object.SetActive(true);
        Record(manager.OnHelicopterRegistered, "registered");
        Record(manager.OnHelicopterDeregistered, "deregistered");
        Record(manager.OnActivePlayerChanged, "player");
    }

    void Record(ZAVT_SceneManager::HelicopterEvent& event, const std::string& what) {
        event.Subscribe(listening, [this, what](const Heli& heli) { events.push_back(what + " " + NameOf(heli)); });
    }

    std::string NameOf(const Heli& heli) const {
        // A reference to a destroyed helicopter is not empty and still equals its old copy, so the
        // dead keep their names.
        return heli.IsEmpty() ? "none" : heli == refA ? "A" : heli == refB ? "B" : "C";
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    /// Starts the world and forgets its first events.
    void Begin() {
        Step();
        // The first step has already chosen A as the player, which would otherwise head each list
        // of events.
        events.clear();
    }

    void ExpectBoundTo(const Heli& heli) {
        EXPECT_EQ(manager.ActivePlayer(), heli);
        EXPECT_EQ(rig.wiring.target, heli);
        EXPECT_EQ(hud.Target(), heli);
    }

    PilotedAircraft a{scene, {{0, 100, 0}}};
    PilotedAircraft b{scene, {{50, 100, 0}}};
    // Copies taken while both live, as identities that can still be compared once the helicopters
    // are destroyed.
    const Heli refA = a.heli, refB = b.heli;
    CameraRig rig{scene};
    UI::ZAVT_HUDManager& hud = scene.CreateObject("HUD").Add<UI::ZAVT_HUDManager>();
    ZAVT_SceneManager& manager = scene.CreateObject("Manager").Add<ZAVT_SceneManager>();
    ZAVT_SceneManager::Settings& settings = Insider::SettingsOf(manager);
    std::vector<std::string> events;
    Tracked listening;
};

TEST_F(SceneManagerTest, HeldKeysMoveOnlyTheActiveHelicopter) {
    world.Service<Devices>().Add<Keyboard>().Queue({Key::W});
    const auto expectOnlyClimbing = [this](PilotedAircraft& flown, PilotedAircraft& gated) {
        RunFor(1);
        // The first second lets the collective settle after the change of player. Clearing the
        // speeds then makes the next second show the effect of the controls alone.
        flown.body.SetLinearVelocity(Vec3(0));
        gated.body.SetLinearVelocity(Vec3(0));
        RunFor(1);
        EXPECT_EQ(flown.heli.Collective(), 1);
        EXPECT_GT(flown.heli.VerticalSpeed(), 2);
        EXPECT_EQ(gated.heli.Collective(), 0);
        EXPECT_LT(gated.heli.VerticalSpeed(), 0);
        EXPECT_LT(glm::distance(rig.View().position, flown.object.Position()), 15);
        ExpectBoundTo(flown.heli);
    };

    expectOnlyClimbing(a, b);
    manager.SetActivePlayer(b.heli);
    expectOnlyClimbing(b, a);
    // Helicopters found at the start are listed without a registration event.
    EXPECT_THAT(events, ElementsAre("player A", "player B"));
}

TEST_F(SceneManagerTest, AChangeOfPlayerGoesCameraHudGateEvent) {
    struct Witness final : UI::ZAVT_HUDWidget {
        Witness() : ZAVT_HUDWidget(UI::ZAVT_HUDVisibilityGroup::Flight, 1) {}
        // Raised in the middle of the HUD's binding, so the listener sees whether the camera
        // already has its new target.
        void OnBind(ZAVT_Helicopter& heli) override { onBind.Raise(heli); }
        Event<ZAVT_Helicopter&> onBind;
    };
    hud.Object().Add<Witness>().onBind.Subscribe(listening, [this](ZAVT_Helicopter& heli) {
        events.push_back("HUD " + NameOf(heli) + " after camera " + NameOf(rig.wiring.target));
    });
    for (const Heli& heli : {refA, refB}) {
        heli->OnInputLockChanged.Subscribe(
            listening, [this, heli](bool locked) { events.push_back((locked ? "lock " : "free ") + NameOf(heli)); });
    }

    Step();
    // A was not locked before, so no release is reported for it.
    EXPECT_THAT(TakeEvents(), ElementsAre("HUD A after camera A", "lock B", "player A"));
    manager.SetActivePlayer(b.heli);
    // The new player is released before the old one is locked, and listeners hear of the change
    // when all of that is done.
    EXPECT_THAT(TakeEvents(), ElementsAre("HUD B after camera B", "free B", "lock A", "player B"));

    // The mode serves as a marker here: selecting the same player again must leave it alone and
    // raise nothing.
    manager.CycleCameraMode();
    manager.SetActivePlayer(b.heli);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(rig.manager.CurrentMode(), Mode::Cockpit) << "the camera was not bound again";

    manager.SetActivePlayer(nullptr);
    manager.ClearActivePlayer();
    // Clearing twice counts as one change. A was locked already, so the gate reports just B.
    EXPECT_THAT(TakeEvents(), ElementsAre("lock B", "player none"));
    ExpectBoundTo(nullptr);
}

TEST_F(SceneManagerTest, PrefersThePlayersHelicopterAndGatesNoOthers) {
    // A comes first in the list but is not the player's, so the choice has to pass over it.
    a.pilotSettings.isPlayer = false;
    TestAircraft scripted(scene);
    scripted.object.SetActive(true);
    const PilotedAircraft hangared(scene);
    Step();

    EXPECT_THAT(manager.AllHelicopters(), ElementsAre(refA, refB, Heli(scripted.heli)));
    ExpectBoundTo(b.heli);
    // The gate concerns the player's helicopters. One that something else flies keeps its input
    // though it is not active.
    EXPECT_FALSE(a.pilot.IsInputLocked());
}

TEST_F(SceneManagerTest, FallsBackOnTheFirstLivingHelicopter) {
    b.pilotSettings.isPlayer = false;
    // The manager is off while A is destroyed, so when it comes to choose, B is the one left
    // alive, though it is not marked as the player's.
    manager.SetEnabled(false);
    world.Start();
    a.object.Destroy();
    Step();
    manager.SetEnabled(true);
    Step();
    ExpectBoundTo(b.heli);
}

TEST_F(SceneManagerTest, LeavesToTheGameWhatItIsToldTo) {
    settings = {.autoFindReferences = false, .registerFirstHelicopterAsPlayer = false};
    world.Start();
    EXPECT_FALSE(b.pilot.IsInputLocked()) << "there is no gate before the first frame";
    Step();
    EXPECT_FALSE(manager.ActivePlayer());
    // With nobody chosen there is no exception to the gate, and both are locked.
    EXPECT_TRUE(a.pilot.IsInputLocked() && b.pilot.IsInputLocked());

    PilotedAircraft c(scene);
    manager.Register(c.heli);
    // Neither this nor the camera call has a player to act on, and both must simply do nothing.
    manager.RespawnActivePlayer();
    manager.CycleCameraMode();
    EXPECT_FALSE(manager.ActivePlayer());

    // The setting takes effect when the gate is next applied, and then it releases the locks
    // already set.
    settings.gateNonActiveInput = false;
    manager.SetActivePlayer(a.heli);
    EXPECT_FALSE(a.pilot.IsInputLocked() || b.pilot.IsInputLocked());
    // The manager was told not to look for references, so choosing a player binds neither camera
    // nor HUD.
    EXPECT_FALSE(rig.wiring.target || hud.Target());
}

TEST_F(SceneManagerTest, ANewcomerIsGatedOnlyAtTheNextGateAndOnlyWhileActive) {
    Begin();
    PilotedAircraft c(scene);
    manager.Register(c.heli);
    manager.Register(c.heli);
    manager.Register(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre("registered C"));
    // Selecting the current player again raises no event but applies the gate once more, which
    // this test uses as its trigger.
    manager.SetActivePlayer(manager.ActivePlayer());
    EXPECT_FALSE(c.pilot.IsInputLocked()) << "inactive";

    c.Launch();
    manager.Deregister(c.heli);
    // The helicopter is active now, and still registration alone does not lock it.
    manager.Register(c.heli);
    EXPECT_FALSE(c.pilot.IsInputLocked()) << "only registered";
    manager.SetActivePlayer(manager.ActivePlayer());
    EXPECT_TRUE(c.pilot.IsInputLocked());

    c.object.SetActive(false);
    manager.SetActivePlayer(manager.ActivePlayer());
    // The gate skips an inactive helicopter in both directions: it neither locks nor releases it.
    EXPECT_TRUE(c.pilot.IsInputLocked()) << "it keeps the lock that it has";
}

TEST_F(SceneManagerTest, DeregisteringFreesAHelicopterAndChoosesNoSuccessor) {
    Begin();
    manager.Deregister(manager.ActivePlayer());
    // The player is cleared before the helicopter leaves the list, so listeners are not told of a
    // player that is no longer registered.
    EXPECT_THAT(TakeEvents(), ElementsAre("player none", "deregistered A"));
    ExpectBoundTo(nullptr);
    EXPECT_FALSE(a.pilot.IsInputLocked());
    EXPECT_TRUE(b.pilot.IsInputLocked());

    // The argument comes from the manager's own list, which this call changes, so the helicopter
    // must stay known until the event has been raised.
    manager.Deregister(manager.AllHelicopters().front());
    manager.Deregister(b.heli);
    manager.Deregister(nullptr);
    // The second removal of B and the null one find nothing and stay silent.
    EXPECT_THAT(TakeEvents(), ElementsAre("deregistered B"));
    EXPECT_FALSE(b.pilot.IsInputLocked());

    manager.Register(b.heli);
    manager.SetActivePlayer(a.heli);
    // With no player set, registering B makes it the player. Selecting A, which is not listed,
    // registers it first.
    EXPECT_THAT(TakeEvents(), ElementsAre("registered B", "player B", "registered A", "player A"));
}

TEST_F(SceneManagerTest, ADestroyedHelicopterStaysListedUntilItIsDeregistered) {
    Begin();
    a.object.Destroy();
    b.object.Destroy();
    Step(2);
    manager.Deregister(nullptr);
    // An empty reference must not match the dead entries, although neither leads to a living
    // helicopter.
    EXPECT_THAT(manager.AllHelicopters(), ElementsAre(refA, refB));

    // Neither a dead player nor an empty one is mistaken for another dead helicopter.
    manager.Deregister(refB);
    EXPECT_THAT(TakeEvents(), ElementsAre("deregistered B"));
    manager.Deregister(refA);
    // A dead player can still be deregistered through its old reference, with the same events as a
    // living one.
    EXPECT_THAT(TakeEvents(), ElementsAre("player none", "deregistered A"));
    manager.Deregister(refA);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(manager.AllHelicopters(), IsEmpty());
    ExpectBoundTo(nullptr);
}

TEST_F(SceneManagerTest, TheGateOutlivesAGatedHelicopter) {
    Begin();
    // B is destroyed while locked, so the manager holds on to a gated helicopter that is gone, and
    // the next gates have to step over it.
    b.object.Destroy();
    Step();
    PilotedAircraft c(scene);
    c.Launch();
    manager.SetActivePlayer(c.heli);
    EXPECT_TRUE(a.pilot.IsInputLocked());
    manager.SetActivePlayer(a.heli);
    EXPECT_FALSE(a.pilot.IsInputLocked());

    c.object.Destroy();
    Step();
    manager.SetEnabled(false);
    EXPECT_FALSE(a.pilot.IsInputLocked());
}

TEST_F(SceneManagerTest, AnInputModuleThatOutlivesItsGatedHubIsNotLeftLocked) {
    Begin();
    b.heli.Destroy();
    Step();
    manager.SetActivePlayer(b.object.Add<ZAVT_Helicopter>());
    // The pilot was locked under the old hub and now belongs to the new player. The gate has to
    // undo that lock although the helicopter it was set for is dead.
    EXPECT_FALSE(b.pilot.IsInputLocked()) << "by the next gate";

    ASSERT_TRUE(a.pilot.IsInputLocked());
    a.heli.Destroy();
    Step();
    // The dead hub can no longer lead to its pilot, so the lock has to be released without going
    // through it.
    manager.Deregister(refA);
    EXPECT_FALSE(a.pilot.IsInputLocked()) << "by deregistering";
}

TEST_F(SceneManagerTest, GatesOnlyWhileItIsEnabledAndAlive) {
    Begin();
    manager.SetEnabled(false);
    EXPECT_FALSE(b.pilot.IsInputLocked());
    manager.SetEnabled(true);
    // Enabling applies the gate at once, with no step in between.
    EXPECT_TRUE(b.pilot.IsInputLocked());

    manager.Destroy();
    Step();
    EXPECT_FALSE(b.pilot.IsInputLocked());
    // Destroying the manager releases the locks, but the HUD keeps its target and no change of
    // player is announced.
    EXPECT_EQ(hud.Target(), refA);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SceneManagerTest, TheCursorFollowsTheWishOfTheHelicopterThatFlies) {
    Mouse& mouse = world.Service<Devices>().Add<Mouse>();
    const Screen& screen = world.Service<Screen>();
    Begin();
    EXPECT_TRUE(screen.IsCursorLocked());

    a.pilot.SetLockCursorDuringFlight(false);
    Step();
    // B still wishes for a locked cursor, but it is gated, so its wish does not count.
    EXPECT_FALSE(screen.IsCursorLocked());
    mouse.Queue({.buttons = {MouseButton::Left}});
    // An empty state after the press is the release, which makes a full click over the two steps.
    mouse.Queue({});
    Step(2);
    EXPECT_FALSE(screen.IsCursorLocked()) << "a click is not for the gated helicopter";

    manager.SetActivePlayer(b.heli);
    Step();
    EXPECT_TRUE(screen.IsCursorLocked()) << "the one that now flies wants it";
}

TEST_F(SceneManagerTest, TeleportsAndRespawns) {
    Begin();
    const Vec3 spot{300, 40, -20};
    // The same motion is set before each teleport, once to be kept and once to be cleared.
    // Position and speed are read without a step, so both must already apply when the call
    // returns.
    for (const bool resetVelocity : {false, true}) {
        a.body.SetLinearVelocity({1, 2, 3});
        a.body.SetAngularVelocity({0, 1, 0});
        manager.Teleport(a.heli, spot, Euler(0, 90, 0), resetVelocity);
        EXPECT_EQ(a.body.Position(), spot);
        EXPECT_THAT(a.object.WorldTransform().Forward(), IsNear(Axis::Right));
        EXPECT_EQ(a.body.LinearVelocity(), resetVelocity ? Vec3(0) : Vec3(1, 2, 3));
        EXPECT_EQ(a.body.AngularVelocity(), resetVelocity ? Vec3(0) : Vec3(0, 1, 0));
    }
    manager.Teleport(nullptr, spot, IdentityRotation);

    manager.Teleport(b.heli, spot, IdentityRotation);
    manager.RespawnActivePlayer();
    EXPECT_EQ(a.object.Position(), Vec3(0, 100, 0));
    // Respawning returns the active helicopter to its starting place and leaves B where it was
    // sent.
    EXPECT_EQ(b.object.Position(), spot);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
