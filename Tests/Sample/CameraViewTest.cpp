#include "Platform/Media/Camera.h"
#include "Platform/Physics/BoxCollider.h"
#include "Tests/Sample/SampleTest.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

using namespace Layout;

/// A box turned in space: a collider, or the camera's near plane, which is one of no depth.
struct Box {
    Vec3 center;
    Quat rotation;
    Vec3 half;  ///< m, along its own axes
};

/// Whether two boxes share a point: they do unless some axis separates them.
bool Overlap(const Box& a, const Box& b) {
    const Vec3 axesOfA[] = {a.rotation * Axis::Right, a.rotation * Axis::Up, a.rotation * Axis::Forward};
    const Vec3 axesOfB[] = {b.rotation * Axis::Right, b.rotation * Axis::Up, b.rotation * Axis::Forward};
    const auto separates = [&](const Vec3& axis) {
        if (glm::dot(axis, axis) < 1e-8f) return false;
        const Vec3 l = glm::normalize(axis);
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i) {
            reach += a.half[i] * std::abs(glm::dot(axesOfA[i], l)) + b.half[i] * std::abs(glm::dot(axesOfB[i], l));
        }
        return std::abs(glm::dot(b.center - a.center, l)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesOfA[i]) || separates(axesOfB[i])) return false;
        for (const Vec3& other : axesOfB) {
            if (separates(glm::cross(axesOfA[i], other))) return false;
        }
    }
    return true;
}

Box BoxOf(const BoxCollider& collider, float grownBy = 0.0f) {
    const Transform pose = collider.Object().WorldTransform();
    return {pose.position + pose.rotation * (pose.scale * collider.Center()), pose.rotation,
            glm::abs(pose.scale * collider.Size()) / 2.0f + grownBy};
}

/// Flies the real sample past its obstacles and looks, after every frame, at where the camera's near plane stands.
class CameraViewTest : public SampleTest {
protected:
    static constexpr double FrameTime = 1.0 / 60.0;           // s
    static constexpr float WidestAspect = 2400.0f / 1080.0f;  // of the windows that the sample is played in
    /// m; the aircraft's skin stands proud of its solids in places, by less than this
    static constexpr float Skin = 0.12f;

    static constexpr Vec3 Hangar = Hangars[0];  ///< the southern one

    /// Whole and running, with its skids there, and the view entered afresh.
    void Start(const Vec3& skids, float heading, const Vec3& velocity = Vec3(0.0f)) {
        if (player.Object().Find<ZAVT_Damage>()->State() == ZAVT_DamageState::Crashed) Fly({Key::R}, 0.1);
        Launch(skids, velocity, Euler(0, heading, 0));
        sample.cameras->SetMode(view);
    }

    /// Holds the keys for that long, and checks every frame. Holding its height, it also holds W whenever it sinks, as
    /// a pilot keeps it up against what it leans on.
    void Fly(const KeyboardState& keys, double seconds, bool holdingHeight = false) {
        for (double time = 0.0; time < seconds; time += FrameTime) {
            KeyboardState held = keys;
            if (holdingHeight && player.VerticalSpeed() < 0.0f) held.Set(Key::W, true);
            keyboard.Queue(held);
            world.Advance(FrameTime);
            Look();
        }
        keyboard.Queue({});
    }

    /// The near plane touches no solid of the world, and in the views from outside none of the aircraft's own.
    void Look() {
        const Box near = NearPlane();
        const bool outside = sample.cameras->CurrentMode() != ZAVT_CameraManager::Mode::Cockpit;
        if (outside) {
            for (const Box& part : Hull()) {
                if (Overlap(near, part)) ++insideHull;
            }
            if (!InSight(player.RigidBody()->Position())) ++outOfSight;
        }
        for (const Ref<BoxCollider>& collider : scene.FindAll<BoxCollider>(Include::ActiveOnly)) {
            if (!collider->IsEnabled() || collider->IsTrigger() || collider->Object().IsWithin(player.Object()))
                continue;
            if (glm::distance(collider->Object().Position(), near.center) > Reach(*collider)) continue;
            if (Overlap(near, BoxOf(*collider))) {
                ++insideSolids;
                if (inside.size() < 5) inside.push_back(collider->Object().Name() + " at " + Where(near.center));
            }
        }
        for (const Box& outline : outlines) {
            if (Overlap(near, outline)) {
                ++insideSolids;
                if (inside.size() < 5) inside.push_back("an outline at " + Where(near.center));
            }
        }
        closest = std::min(closest, glm::distance(sample.cameras->Object().Position(), player.RigidBody()->Position()));
        ++frames;
    }

    Box NearPlane() const {
        const Camera& camera = *sample.cameras->Object().Find<Camera>();
        const Transform eye = camera.Object().WorldTransform();
        const float halfHeight = camera.NearDistance() * std::tan(camera.FieldOfView() * DegToRad / 2.0f);
        return {eye.position + eye.Forward() * camera.NearDistance(),
                eye.rotation,
                {halfHeight * WidestAspect, halfHeight, 0.0f}};
    }

    /// Whether the point lies within the cone that the field of view spans from the top of the picture to its bottom.
    bool InSight(const Vec3& point) const {
        const Camera& camera = *sample.cameras->Object().Find<Camera>();
        const Transform eye = camera.Object().WorldTransform();
        const float cosine = glm::dot(glm::normalize(point - eye.position), eye.Forward());
        return cosine > std::cos(camera.FieldOfView() * DegToRad / 2.0f);
    }

    /// The aircraft's solids and the disc of its tail rotor, which has none.
    std::vector<Box> Hull() const {
        std::vector<Box> parts;
        player.Object().ForEachInTree<BoxCollider>(Include::ActiveOnly,
                                                   [&](const BoxCollider& it) { parts.push_back(BoxOf(it, Skin)); });
        const Transform pose = player.Object().WorldTransform();
        parts.push_back({pose.TransformPoint(Airframe::TailHub),
                         pose.rotation,
                         {Skin, Airframe::TailRotorRadius, Airframe::TailRotorRadius}});
        return parts;
    }

    float WestmostPointOfTheHull() const {
        float westmost = std::numeric_limits<float>::infinity();
        player.Object().ForEachInTree<BoxCollider>(Include::ActiveOnly, [&](const BoxCollider& it) {
            const Box box = BoxOf(it);
            for (const Vec3 corner : {Vec3(-1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(-1, 1, 1),
                                      Vec3(1, -1, -1), Vec3(1, -1, 1), Vec3(1, 1, -1), Vec3(1, 1, 1)}) {
                westmost = std::min(westmost, (box.center + box.rotation * (corner * box.half)).x);
            }
        });
        return westmost;
    }

    /// m from the object's origin to the farthest corner of the collider, and on to that of the near plane.
    static float Reach(const BoxCollider& collider) {
        const Box box = BoxOf(collider);
        return glm::length(box.center - collider.Object().Position()) + glm::length(box.half) + 1.0f;
    }

    static std::string Where(const Vec3& point) { return testing::PrintToString(point); }

    void ExpectClearView(const std::string& leg) {
        EXPECT_EQ(insideHull, 0) << leg << ": frames with the near plane in the aircraft";
        EXPECT_EQ(insideSolids, 0) << leg << ": frames with the near plane in a solid, such as "
                                   << testing::PrintToString(inside);
        EXPECT_EQ(outOfSight, 0) << leg << ": frames of a view from outside without the aircraft in it";
        EXPECT_GT(frames, 0);
        insideHull = insideSolids = outOfSight = frames = 0;
        closest = std::numeric_limits<float>::infinity();
        inside.clear();
    }

    ZAVT_CameraManager::Mode view = ZAVT_CameraManager::Mode::Chase;
    std::vector<Box> outlines;  ///< of buildings, which the near plane must not enter whether or not they are solid
    int frames = 0, insideHull = 0, insideSolids = 0, outOfSight = 0;
    float closest = std::numeric_limits<float>::infinity();  ///< m from the centre of mass to the camera
    std::vector<std::string> inside;
};

TEST_F(CameraViewTest, NoViewEntersTheAircraftOrTheScenery) {
    using enum ZAVT_CameraManager::Mode;
    for (const auto mode : {Chase, Orbit, Cockpit}) {
        view = mode;
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(mode));
        // Low and slow beside the windsock, then sideways across it, so that its pole crosses the arm.
        for (const float behind : {6.0f, 9.0f, 14.0f}) {
            Start(WindsockFoot + Vec3(8, 1.5f, behind), 0);
            Fly({}, 1.0, true);
            Fly({Key::LeftArrow}, 3.0, true);
            Fly({Key::RightArrow}, 1.5, true);
        }
        if (mode != Cockpit) {
            EXPECT_LT(closest, 8.0f) << "the pole shortens the arm";
        }
        ExpectClearView("past the windsock");

        // Into the doors of a hangar and up over it, against it side on, and tail first low down and into its gable.
        const float doors = Hangar.x + 13;
        outlines = {{Hangar + Vec3(0, 5.2f, 0), IdentityRotation, {13, 5.2f, 11}}};  // up to its ridge
        const struct {
            const char* leg;
            Vec3 skids;
            float heading;
            KeyboardState keys;
            bool pressed = false;  ///< against the doors at the end of the leg
            Vec3 velocity{0.0f};
            float above = 0.0f;  ///< m; the centre of mass ends higher than this
        } hangar[] = {
            {"nose first", {doors + 14, 1.0f, Hangar.z}, 270, {Key::UpArrow}, true},
            {"up and over it", {doors + 6, 6.0f, Hangar.z}, 270, {Key::UpArrow, Key::W}},
            {"side on", {doors + 3, 1.0f, Hangar.z - 4}, 0, {Key::LeftArrow}, true},
            {"tail first", {doors + 8, 1.0f, Hangar.z}, 90, {Key::DownArrow}, true, {-3, 0, 0}},
            {"tail first into the gable", {doors + 7, 7.6f, Hangar.z}, 90, {Key::DownArrow}, true, {-4, 0, 0}, 7},
        };
        for (const auto& [leg, skids, heading, keys, pressed, velocity, above] : hangar) {
            Start(skids, heading, velocity);
            Fly(keys, 6.0, true);
            if (pressed) {
                EXPECT_NEAR(WestmostPointOfTheHull(), doors, 0.1f) << leg << ": pressed against the doors";
                EXPECT_GT(player.RigidBody()->Position().y, above) << leg;
            }
            Fly({}, 2.0);
            ExpectClearView(leg);
        }

        // Low over a wood until it hits a tree, and back to the pad by the restart key.
        Start(Woods[0].center + Vec3(0, 6, -70), 0, {0, 0, 15});
        Fly({Key::UpArrow}, 12.0);
        Fly({}, 3.0);
        ExpectClearView("through the trees");
        Fly({Key::R}, 0.1);
        Fly({}, 3.0);
        EXPECT_THAT(SkidsOf(player), IsNear(HomePad, 0.1f));
        ExpectClearView("back by the restart key");
    }
}

TEST_F(CameraViewTest, TheViewsFromOutsideKeepTheAircraftInSightWhicheverWayItFlies) {
    const struct {
        const char* way;
        KeyboardState keys;
    } ways[] = {
        {"ahead", {Key::UpArrow}},
        {"backwards", {Key::DownArrow}},
        {"backwards and climbing", {Key::DownArrow, Key::W}},
        {"straight down", {Key::S}},
        {"backwards and down", {Key::DownArrow, Key::S}},
        {"ahead and down", {Key::UpArrow, Key::S}},
        {"to the left", {Key::LeftArrow}},
        {"to the right", {Key::RightArrow}},
    };
    using enum ZAVT_CameraManager::Mode;
    for (const auto mode : {Chase, Orbit}) {
        view = mode;
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(mode));
        for (const auto& [way, keys] : ways) {
            Start(HomePad + Axis::Up * 400.0f, 0);
            Fly(keys, 15.0);  // long enough to reach its top speed that way
            Fly({}, 5.0);
            ExpectClearView(way);
        }
    }
}

TEST_F(CameraViewTest, TheRestartKeyCutsToTheChaseViewOverThePad) {
    const Vec3 chaseSpot = HomePad + Axis::Up * Airframe::SkidDrop + Vec3(0, 4, -12);
    for (float bearing = 0; bearing < 360; bearing += 45) {
        SCOPED_TRACE(bearing);
        Start(Euler(0, bearing, 0) * Axis::Forward * 150.0f + Vec3(0, 0.5f, 0), bearing + 180);
        Fly({}, 2.0);
        ExpectClearView("far from the pad");

        Fly({Key::R}, 0.1);
        EXPECT_THAT(sample.cameras->Object().Position(), IsNear(chaseSpot, 0.2f));
        Fly({}, 3.0);
        ExpectClearView("back by the restart key");
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
