/*
 * Checks how the helicopter hub runs its modules, buffers contacts and sets up its body, then how
 * damping and boundary zones behave. `Signer` modules write letters into a shared journal, a
 * capital on initialisation and a small letter on each tick, so one string shows the order of a
 * whole step. A signer can also run an action in the middle of a pass, which is how changes,
 * destruction and exceptions are tried there. The zone tests move a kinematic aircraft through
 * boxes and collect the zone types that the hub reports.
 */
#include "Runtime/Core/ZAVT_BoundaryZone.h"
#include "Runtime/Core/ZAVT_Damp.h"
#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames {

// Just a tag that selects the door below, so it needs no definition.
struct ContactBuffer;

template <>
struct Insider::Door<ContactBuffer> {
    static auto Of(const ZAVT::ZAVT_Helicopter& heli) { return heli.ImpactsSinceLastStep(); }
};

namespace ZAVT {
namespace {

using testing::ElementsAre;

/// A module that signs the journal when it is initialised (in capitals) and when it is ticked.
class Signer final : public ZAVT_Module {
public:
    Signer(std::string& sharedJournal, char letter, int tickOrder)
        : journal(sharedJournal), mark(letter), order(tickOrder) {}

    int TickOrder() const override { return order; }
    void Initialize(ZAVT_Helicopter& owner) override {
        ZAVT_Module::Initialize(owner);
        journal += static_cast<char>(std::toupper(mark));
    }
    void OnFixedTick(float) override {
        journal += mark;
        // The mark is written first, so it shows even if the action throws. The action is taken
        // out of the member before it runs, which makes it run once and lets it destroy this
        // module without destroying itself.
        if (nextTick) std::exchange(nextTick, {})();
    }

    std::function<void()> nextTick;

private:
    std::string& journal;
    char mark;
    int order;
};

class HubTest : public WorldTest {
protected:
    // Each module gets a child object of its own, so a test can put it to sleep or destroy it
    // without touching the aircraft.
    Signer& Add(char mark, int order) { return object.CreateChild("Module").Add<Signer>(journal, mark, order); }

    std::string StepAndRead() {
        Step();
        // Reading empties the journal, so the next string covers just what happens from here on.
        return std::exchange(journal, {});
    }

    std::span<const ZAVT_ImpactData> Impacts() const { return Insider::Door<ContactBuffer>::Of(heli); }

    std::string journal;
    SceneObject& object = scene.CreateObject("Aircraft", {{1, 2, 3}});
    ZAVT_Helicopter& heli = object.Add<ZAVT_Helicopter>();
};

TEST_F(HubTest, TicksModulesByOrderAndThenByRegistration) {
    Add('a', 300), Add('b', 100), Add('c', 350), Add('d', 100), Add('e', 500);
    SceneObject& asleep = Add('f', 200).Object();
    asleep.SetActive(false);
    // Initialisation follows the order of registration and includes the sleeping module. Ticks go
    // by order number, b before d at 100 because it came first, and leave the sleeper out.
    EXPECT_EQ(StepAndRead(), "ABCDEFbdace");

    Signer& late = Add('g', 300);
    // A module added after the start is not picked up by itself.
    EXPECT_EQ(StepAndRead(), "bdace");
    heli.RegisterModule(late);
    heli.RegisterModule(late);
    asleep.SetActive(true);
    // Registering twice gives one G and one tick. At 300 the newcomer runs after a, which was
    // there before it.
    EXPECT_EQ(StepAndRead(), "Gbdfagce");
}

TEST_F(HubTest, ChangesMadeDuringAPassWaitForTheNext) {
    Signer &a = Add('a', 100), &b = Add('b', 200), &c = Add('c', 300);
    StepAndRead();
    Signer &d = Add('d', 150), &e = Add('e', 150);
    a.nextTick = [&] {
        heli.UnregisterModule(b);
        heli.UnregisterModule(c);
        heli.RegisterModule(c);
        heli.RegisterModule(d);
        heli.RegisterModule(e);
        heli.UnregisterModule(e);
    };
    // The pass goes on with the modules it began with, so b and c still tick. The new ones are
    // initialised at once but have to wait for their first tick.
    EXPECT_EQ(StepAndRead(), "aDEbc");
    // c stays because its removal was followed by a new registration. For e it was the other way
    // round, so it is initialised but not ticked.
    EXPECT_EQ(StepAndRead(), "adc");
}

TEST_F(HubTest, OutlivesItsModulesAndTheyOutliveIt) {
    Signer &a = Add('a', 100), &b = Add('b', 200), &neverCreated = Add('c', 300);
    neverCreated.Object().SetActive(false);
    a.nextTick = [&] { b.Destroy(), neverCreated.Object().Destroy(); };
    // The module whose object was inactive from the start is initialised all the same. b still
    // ticks after a destroyed it, since it was already part of this pass.
    EXPECT_EQ(StepAndRead(), "ABCab");

    heli.RegisterModule(Add('d', 50));
    a.nextTick = [&] { heli.Destroy(); };
    EXPECT_EQ(StepAndRead(), "Dda");

    // The hub is gone by now, so a module must be able to go without reaching back to it.
    a.Destroy();
    EXPECT_EQ(StepAndRead(), "");
}

TEST_F(HubTest, AModuleThatThrowsEndsThePassButNotTheWorld) {
    Signer& faulty = Add('a', 100);
    Add('b', 200);
    StepAndRead();
    faulty.nextTick = [] { throw std::runtime_error("seized"); };
    Strike(heli, 3);

    EXPECT_EQ(StepAndRead(), "a");
    EXPECT_THAT(TakeProblems(), ElementsAre("On 'Aircraft': seized"));
    // The failed pass did not get as far as clearing the contacts. The next one that completes
    // does.
    EXPECT_EQ(Impacts().size(), 1u);

    EXPECT_EQ(StepAndRead(), "ab");
    EXPECT_EQ(Impacts().size(), 0u);
}

TEST_F(HubTest, BuffersSixteenContactsWhileEnabled) {
    world.Start();
    heli.SetEnabled(false);
    Strike(heli, 99);
    heli.SetEnabled(true);
    for (float speed = 1; speed <= 17; ++speed) Strike(heli, speed);

    // The contact at 99 came while the hub was disabled and is not kept. Of the 17 that follow,
    // the first 16 fill the buffer and the last is dropped instead of pushing out the oldest.
    ASSERT_EQ(Impacts().size(), 16u);
    EXPECT_EQ(Impacts().front().RelativeSpeed(), 1);
    EXPECT_EQ(Impacts().back().RelativeSpeed(), 16);
    EXPECT_EQ(Impacts().back().Point(), Vec3(1, 2, 3));
    EXPECT_EQ(Impacts().back().Normal(), Axis::Up);
}

TEST_F(HubTest, BringsItsBodyAndTunesItOnce) {
    EXPECT_THROW(object.Add<ZAVT_Helicopter>(), std::logic_error);
    TestAircraft craft(scene, {}, {.mass = 900, .linearDamping = 0.5f, .solverIterations = 9, .maxAngularVelocity = 3});
    craft.Launch();
    // The body was tuned at launch, so a later change of the configuration must not reach it.
    craft.config.mass = 1;
    Step();

    EXPECT_EQ(craft.body.Mass(), 900);
    EXPECT_EQ(craft.body.LinearDamping(), 0.5f);
    EXPECT_EQ(craft.body.AngularDamping(), 0);
    EXPECT_EQ(craft.body.SolverIterations(), 9);
    EXPECT_EQ(craft.body.MaxAngularVelocity(), 3);
    // This object was given no body, so the hub has brought one itself.
    EXPECT_EQ(heli.RigidBody()->Mass(), 1) << "without a configuration";
    EXPECT_EQ(heli.RigidBody()->Interpolation(), BodyInterpolation::Interpolate);
}

TEST(DampTest, EasesAlikeHoweverTimeIsCut) {
    using ZAVT_Damp::ExpStep;
    // A rate of zero or less means no smoothing, so the target is reached even in no time at all.
    // With a real rate, negative time leaves the value where it is.
    EXPECT_EQ(ExpStep(0.0f, 10.0f, 0, 0.02f), 10);
    EXPECT_EQ(ExpStep(0.0f, 10.0f, -1, 0), 10);
    EXPECT_EQ(ExpStep(0.0f, 10.0f, 5, -1), 0);

    const float halving = std::log(2.0f);
    // A quarter and three quarters of a second must add up to one second, which at this rate
    // halves the gap of 10.
    EXPECT_FLOAT_EQ(ExpStep(ExpStep(0.0f, 10.0f, halving, 0.25f), 10.0f, halving, 0.75f), 5);
    EXPECT_THAT(ExpStep(Vec3(0), Vec3(2, 4, 6), halving, 1), IsNear(Vec3(1, 2, 3)));
    // Two halvings leave 30 of the 120 degrees.
    EXPECT_NEAR(HeadingOf(ExpStep(IdentityRotation, Euler(0, 120, 0), halving, 2)), 90, 1e-3f);
}

class BoundaryZoneTest : public WorldTest {
protected:
    BoundaryZoneTest() {
        // The second collider trails 8 m behind, so the parts of one aircraft cross a border at
        // different times.
        craft.object.CreateChild("Tail", {{0, 0, -8}}).Add<BoxCollider>();
        craft.body.SetKinematic(true);
        craft.heli.OnBoundaryEnter.Subscribe(listener, [this](ZAVT_BoundaryZone& z) { entered.push_back(z.Type()); });
    }

    void MoveTo(float z) {
        craft.body.MoveTo({0, 0, z});
        Step();
    }

    using enum ZAVT_BoundaryZone::ZoneType;
    std::vector<ZAVT_BoundaryZone::ZoneType> entered;
    Tracked listener;
    ZAVT_BoundaryZone& zone = scene.CreateObject("Lake", {.scale = Vec3(20)}).Add<ZAVT_BoundaryZone>({Water});
    TestAircraft craft{scene, {{0, 0, -50}}};
};

TEST_F(BoundaryZoneTest, ReportsEachEntryOnceForEachZone) {
    // A body inside the lake that belongs to no helicopter, which the zone has to pass over.
    CreateCube(scene, "Crate").Add<RigidBody>();
    scene.CreateObject("Edge", {.position = {0, 0, 100}, .scale = Vec3(20)}).Add<ZAVT_BoundaryZone>();
    craft.Launch();

    // At 15 the tail at 7 is still inside, so the aircraft has not left, and the nose coming back
    // is no new entry.
    for (float z : {-12.0f, 0.0f, 15.0f, 0.0f}) MoveTo(z);  // nose in, tail in, nose out, nose in
    EXPECT_THAT(entered, ElementsAre(Water));

    for (float z : {100.0f, 0.0f}) MoveTo(z);
    EXPECT_THAT(entered, ElementsAre(Water, OutOfBounds, Water));
}

TEST_F(BoundaryZoneTest, ReportsTheNextEntryOfAnAircraftThatShedAPartInside) {
    craft.Launch();
    MoveTo(0);
    // With a body of its own the tail stops being part of the aircraft. If the zone went on
    // counting it, the aircraft would seem never to have left and its return would go unreported.
    craft.object.FindDescendant("Tail")->Add<RigidBody>();
    for (float z : {0.0f, 50.0f, 0.0f}) MoveTo(z);
    EXPECT_THAT(entered, ElementsAre(Water, Water));
}

TEST_F(BoundaryZoneTest, ForgetsWhoIsInsideWhenDisabled) {
    craft.Launch();
    MoveTo(0);
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    MoveTo(1);
    // Being inside while the zone is switched on again is not an entry. Leaving and coming back
    // is.
    EXPECT_THAT(entered, ElementsAre(Water));

    MoveTo(50);
    MoveTo(0);
    EXPECT_THAT(entered, ElementsAre(Water, Water));
}

TEST_F(BoundaryZoneTest, AHandlerMayDoAwayWithTheAircraftAndTheZone) {
    // The reference goes empty when the zone is destroyed, so it can be asked afterwards where a
    // plain reference could not.
    const Ref<ZAVT_BoundaryZone> lake = zone;
    craft.heli.OnBoundaryEnter.Subscribe(listener, [&](ZAVT_BoundaryZone&) {
        craft.object.SetActive(false);
        craft.object.Destroy();
        lake->Object().Destroy();
    });
    craft.Launch();
    MoveTo(0);
    Step();
    EXPECT_FALSE(lake);
    EXPECT_THAT(entered, ElementsAre(Water));
}

}  // namespace
}  // namespace ZAVT
}  // namespace GravenfoldGames
