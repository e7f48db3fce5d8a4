/*
 * Follows components through their lives by having them write each hook they hear into one shared
 * journal, which the tests compare word for word. Plans attached to a hook run inside it and
 * spawn, disable, destroy or throw at that exact point of the frame. Many tests spawn witnesses,
 * settle them with one step whose entries are thrown away, then advance and read what followed.
 * Advancing by 0 runs a frame without a physics step, and by 0.04 runs two steps and one frame.
 * The later tests cover poses, parentage and routines that wait for physics steps.
 */
#include <map>

#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes each hook that it hears into a journal, and then does what the test has planned for that hook.
class Witness : public Component {
public:
    explicit Witness(std::string& sharedJournal) : journal(sharedJournal) {}

    std::map<std::string, std::function<void()>> plans;

private:
    // Writes the entry before the plan runs, so whatever the plan causes comes after it in the
    // journal. Taking the plan out of the map first makes it run once only and keeps it alive
    // while it changes the plans or throws.
    void Note(const std::string& hook) {
        journal += Object().Name() + "." + hook + " ";
        if (auto plan = plans.extract(hook)) plan.mapped()();
    }

    void OnEdit() override { Note("edit"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& journal;
};

class EarlyWitness final : public Witness {
public:
    // Puts its hooks ahead of a plain Witness, which sets no order, even when it was added later.
    static constexpr int ExecutionOrder = -1;
    using Witness::Witness;
};

/// Outlives the world, whose components write to it to the last.
struct Journal {
    std::string journal;
    std::string Read() { return std::exchange(journal, {}); }
};

// Bases are destroyed in reverse, so with Journal first the string is still there for hooks that
// run while the world is torn down.
class SceneTest : public Journal, public WorldTest {
protected:
    Witness& Spawn(const std::string& name, SceneObject* parent = nullptr) {
        return (parent ? parent->CreateChild(name) : scene.CreateObject(name)).Add<Witness>(journal);
    }

    void Settle() {
        Step();
        Read();
    }
};

TEST_F(SceneTest, StartsInExecutionOrderAndRunsAFrameInPhases) {
    Spawn("a");
    scene.CreateObject("b").Add<EarlyWitness>(journal);
    EXPECT_EQ(Read(), "a.edit b.edit ");

    world.Advance(0.04);
    EXPECT_EQ(Read(),
              "b.create b.enable a.create a.enable b.first a.first b.step a.step b.step a.step "
              "b.frame a.frame b.after a.after ");
}

TEST_F(SceneTest, AComponentAddedInAPassIsEnabledAtOnceAndHasItsFirstFrameBeforeAnyTick) {
    Witness& a = Spawn("a");
    Settle();
    // Spawned during the frame pass, b gets its first-frame hook in that pass but no frame hook,
    // and joins in at the after phase.
    a.plans["frame"] = [&] { Spawn("b"); };
    world.Advance(0);
    EXPECT_EQ(Read(), "a.frame b.create b.enable b.first a.after b.after ");
}

TEST_F(SceneTest, ActivityPassesDownTheTreeAndCreationWaitsForIt) {
    world.Start();
    SceneObject& root = scene.CreateObject("root");
    root.SetActive(false);
    Witness& a = Spawn("a", &root);
    Spawn("b", &root).SetEnabled(false);
    Step();
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(scene.FindAny<Witness>(Include::ActiveOnly), nullptr);
    EXPECT_EQ(scene.FindAll<Witness>(Include::Inactive).size(), 2u);

    // Turning the root off from inside a's enable hook stops the activation before it reaches b,
    // which is therefore not created until the root is next turned on. Its own disabled flag then
    // holds back its enabling, not its creation.
    a.plans["enable"] = [&] { root.SetActive(false); };
    root.SetActive(true);
    Step();
    EXPECT_EQ(Read(), "a.create a.enable a.disable ");

    root.SetActive(true);
    world.Advance(0);
    EXPECT_EQ(Read(), "a.enable b.create a.first a.frame a.after ");

    a.Object().SetParent(nullptr);
    root.SetActive(false);
    EXPECT_TRUE(a.IsActiveAndEnabled());
    EXPECT_THROW(root.SetParent(root.Children()[0]), std::logic_error);
}

TEST_F(SceneTest, TheWholeDoomedTreeIsToldAtTheEndOfTheFrameBeforeAnyOfItIsFreed) {
    const Ref<Witness> parent = Spawn("p");
    const Ref<Witness> child = Spawn("c", &parent->Object());
    const Ref<Witness> bystander = Spawn("b");
    Settle();

    parent->plans["frame"] = [&] { parent->Object().Destroy(); };
    // Runs while the doomed tree is being told: the two additions, a component and a new object
    // under the dying parent, get a round of their own in the same frame.
    child->plans["destroy"] = [&] {
        bystander->Destroy();
        Spawn("late", &parent->Object());
    };
    bystander->plans["destroy"] = [&] { EXPECT_TRUE(parent && child); };
    world.Advance(0);

    EXPECT_EQ(Read(),
              "p.frame c.frame b.frame p.after c.after b.after p.disable c.disable p.destroy c.destroy "
              "late.create late.enable b.disable late.disable b.destroy late.destroy ");
    EXPECT_FALSE(parent || child || bystander);
    EXPECT_EQ(scene.FindObject("late"), nullptr);
    EXPECT_NE(scene.FindObject("b"), nullptr) << "only its component was doomed";
}

TEST_F(SceneTest, ADelayedDestructionCountsScaledTime) {
    const Ref<SceneObject> object = scene.CreateObject("a");
    object->DestroyAfter(1);
    world.Time().SetTimeScale(0.5f);
    // At half speed each 0.02 s step counts as 0.01 s, so 1 s is up at step 100 and not at 99.
    Step(99);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, AnExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    Witness& a = Spawn("a");
    Spawn("b");
    Settle();
    a.plans["frame"] = [] { throw std::runtime_error("out of fuel"); };
    world.Advance(0);
    EXPECT_EQ(Read(), "a.frame b.frame a.after b.after ");
    EXPECT_THAT(TakeProblems(), ElementsAre("On 'a': out of fuel"));
}

TEST_F(SceneTest, PosesComposeThroughParents) {
    SceneObject& parent = scene.CreateObject("p", {{10, 0, 0}, Euler(0, 90, 0), Vec3(2)});
    SceneObject& child = parent.CreateChild("c", {{0, 1, 3}});
    // (0, 1, 3) doubled is (0, 2, 6), turned by 90 degrees (6, 2, 0), and moved by 10 along x (16,
    // 2, 0).
    EXPECT_THAT(child.Position(), IsNear(Vec3(16, 2, 0)));

    // The way back: the offset (0, 0, -4) turned back is (4, 0, 0), and halved (2, 0, 0). A child
    // without a turn in the world is at -90, that is 270, relative to its parent.
    child.SetPose({10, 0, -4}, IdentityRotation);
    EXPECT_THAT(child.LocalTransform().position, IsNear(Vec3(2, 0, 0)));
    EXPECT_NEAR(HeadingOf(child.LocalTransform().rotation), 270, 1e-3f);
}

TEST_F(SceneTest, AnObjectIsWithinItselfAndEveryObjectAboveIt) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& mid = root.CreateChild("mid");
    SceneObject& leaf = mid.CreateChild("leaf");
    SceneObject& sibling = root.CreateChild("sibling");
    SceneObject& other = scene.CreateObject("other");

    const auto expectWithin = [](const std::string& when,
                                 std::initializer_list<std::tuple<SceneObject*, SceneObject*, bool>> cases) {
        for (const auto& [object, above, within] : cases) {
            EXPECT_EQ(object->IsWithin(*above), within) << object->Name() << " in " << above->Name() << ", " << when;
        }
    };
    expectWithin("at first", {{&leaf, &leaf, true},
                              {&leaf, &mid, true},
                              {&leaf, &root, true},
                              {&root, &leaf, false},
                              {&sibling, &mid, false},
                              {&leaf, &sibling, false},
                              {&leaf, &other, false},
                              {&other, &root, false}});

    mid.SetParent(&other);
    expectWithin("moved below another", {{&leaf, &other, true}, {&leaf, &root, false}, {&sibling, &root, true}});
}

using State = RoutineProgress::State;

Routine Count(std::string& journal, int steps, bool thenFail = false) {
    // With 0 steps it ends without ever waiting, so its caller goes straight on. The journal is
    // held by reference across the waits and must outlive the routine.
    for (int i = 0; i < steps; ++i) {
        co_await NextPhysicsStep();
        journal += "tick ";
    }
    if (thenFail) throw std::runtime_error("stalled");
}

Routine CountTwice(std::string& journal, bool failInBetween) {
    co_await Count(journal, 0);
    journal += "begun ";
    co_await Count(journal, 1, failInBetween);
    journal += "between ";
    co_await Count(journal, 1);
}

TEST_F(SceneTest, AnAwaitedRoutineRunsInPlaceAfterEachStep) {
    Witness& owner = Spawn("a");
    Settle();
    const StartedRoutine run = owner.StartRoutine(CountTwice(journal, false));
    // One wait ends at each step: after the first tick the routine runs on through "between" to
    // its next wait, so the second tick needs the second step.
    world.Advance(0.04);
    EXPECT_EQ(Read(), "begun a.step tick between a.step tick a.frame a.after ");
    EXPECT_EQ(run->state, State::Finished);
}

Routine Locate(const SceneObject& object, Vec3& position) {
    // There is no wait in here, so the position is filled in by the time StartRoutine returns.
    position = object.Position();
    co_return;
}

TEST_F(SceneTest, ARoutineSeesTruePosesFromItsStart) {
    Witness& owner = Spawn("a");
    Settle();
    owner.Object().SetShownPose({1, 0, 0}, IdentityRotation);
    Vec3 seen(-1);
    owner.StartRoutine(Locate(owner.Object(), seen));
    EXPECT_EQ(seen, Vec3(0));
    EXPECT_EQ(owner.Object().Position(), Vec3(1, 0, 0)) << "the frame that started it does not";
}

TEST_F(SceneTest, AChildStandsOnItsParentsTruePoseInStepsAndRoutinesAndOnItsShownPoseInFrames) {
    Witness& parent = Spawn("p");
    SceneObject& child = parent.Object().CreateChild("c", {{0, 0, 2}});
    Settle();
    // Shown a metre to the side and facing along x, so that the child, 2 m ahead of it, shows at (3, 0, 0).
    parent.Object().SetShownPose({1, 0, 0}, Euler(0, 90, 0));

    Vec3 inRoutine(-1);
    parent.StartRoutine(Locate(child, inRoutine));
    Vec3 inStep(-1);
    parent.plans["step"] = [&] { inStep = child.Position(); };
    Vec3 inFrame(-1);
    parent.plans["frame"] = [&] { inFrame = child.Position(); };
    Step();

    EXPECT_EQ(inRoutine, Vec3(0, 0, 2));
    EXPECT_EQ(inStep, Vec3(0, 0, 2));
    EXPECT_THAT(inFrame, IsNear(Vec3(3, 0, 0)));
    EXPECT_EQ(child.TrueWorldTransform().position, Vec3(0, 0, 2));
}

TEST_F(SceneTest, AnExceptionEndsARoutineAndItsCallersAndDestructionCancelsIt) {
    Witness& owner = Spawn("a");
    owner.SetEnabled(false);
    Settle();
    const StartedRoutine failing = owner.StartRoutine(CountTwice(journal, true));
    const StartedRoutine endless = owner.StartRoutine(CountTwice(journal, false));
    // Takes effect at the frame's end, after one physics step in which both routines tick although
    // their owner is disabled. One then fails, its error passing through the awaiting CountTwice,
    // while the other still waits for its second step and is cancelled.
    owner.Destroy();
    Step(3);

    EXPECT_EQ(Read(), "begun begun tick tick between a.destroy ");
    EXPECT_EQ(failing->state, State::Failed);
    EXPECT_EQ(failing->error, "stalled");
    EXPECT_EQ(endless->state, State::Cancelled);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("stalled")));
}

}  // namespace
}  // namespace GravenfoldGames
