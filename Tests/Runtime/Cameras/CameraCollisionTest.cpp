#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/RigidBody.h"
#include "Runtime/Cameras/ZAVT_CameraCollision.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames::ZAVT {
namespace {

/// An arm that reaches from the origin along +z.
class CameraCollisionTest : public WorldTest {
protected:
    CameraCollisionTest() { world.Start(); }

    SceneObject& AddWall(float nearFace, BoxCollider::Settings kind = {}) {
        SceneObject& wall = scene.CreateObject("Wall", {.position = {0, 0, nearFace + 0.05f}, .scale = {9, 9, 0.1f}});
        wall.Add<BoxCollider>(kind);
        return wall;
    }

    void ExpectArm(float length, float clearance, float dt = 0.02f) {
        const auto result = arm.Resolve(world.Service<Physics>(), asset, self, Vec3(0), {0, 0, reach}, dt);
        EXPECT_THAT(result.position, IsNear(Vec3(0, 0, length), 2e-3f));
        EXPECT_NEAR(result.clearance, clearance, 2e-3f);
    }

    ZAVT_CameraConfig asset{{}};
    ZAVT_CameraConfig::Settings& config = Insider::SettingsOf(asset);
    ZAVT_CameraCollision arm;
    ZAVT_CameraCollision::Self self;
    float reach = 10;
};

TEST_F(CameraCollisionTest, JumpsInFrontOfAWallAndEasesOutWhenItIsGone) {
    ExpectArm(10, 9.6f);
    SceneObject& wall = AddWall(6);
    ExpectArm(5.5f, 5.1f);

    wall.SetActive(false);
    ExpectArm(5.5f, 5.1f, 0);
    const float eased = 10 - 4.5f * std::exp(-1.0f);
    ExpectArm(eased, eased - 0.4f, 0.25f);

    arm.Reset();
    ExpectArm(10, 9.6f);
}

TEST_F(CameraCollisionTest, CanEaseInAsWell) {
    config.pullInImmediate = false;
    ExpectArm(10, 9.6f);
    AddWall(6);
    const float eased = 5.5f + 4.5f * std::exp(-1.0f);
    ExpectArm(eased, eased - 0.4f, 0.25f);
}

TEST_F(CameraCollisionTest, OnlyABlockedArmKeepsTheStandoff) {
    reach = 0;
    ExpectArm(0, 0);
    reach = 0.3f;
    ExpectArm(0.3f, -0.1f);

    reach = 10;
    arm.Reset();
    AddWall(0.5f);
    ExpectArm(0.4f, 0);
}

TEST_F(CameraCollisionTest, PassesThroughWhatIsNoObstacle) {
    config.collisionMask = ~MaskOfLayer(5);
    AddWall(0.1f);
    AddWall(1, {.isTrigger = true});
    AddWall(2, {.layer = 5});
    self.body = &AddWall(3).Add<RigidBody>();
    SceneObject& root = scene.CreateObject("Aircraft");
    AddWall(4).SetParent(&root);
    self.root = &root;
    AddWall(8);
    ExpectArm(7.5f, 7.1f);

    self.root = nullptr;
    ExpectArm(3.5f, 3.1f);
    self.body = nullptr;
    ExpectArm(2.5f, 2.1f);
}

TEST_F(CameraCollisionTest, FindsTheNearestOfMoreWallsThanItsBufferHolds) {
    config.probeRadius = 0.1f;
    config.minStandoff = 0;
    for (int i = 1; i <= 60; ++i) AddWall(static_cast<float>(i));

    // The buffer fills in an order of its own, so start in every gap and reach out both ways.
    for (int gap = 10; gap < 50; ++gap) {
        const Vec3 pivot{0, 0, static_cast<float>(gap) + 0.55f};
        for (const Vec3& way : {Axis::Forward, -Axis::Forward}) {
            arm.Reset();
            const auto result = arm.Resolve(world.Service<Physics>(), asset, self, pivot, pivot + way * 70.0f, 0);
            EXPECT_THAT(result.position, IsNear(pivot + way * 0.25f, 2e-3f));
        }
    }
}

TEST_F(CameraCollisionTest, FindsTheNearestOfMoreWallsThanItsBufferHoldsFromInsideAHull) {
    config.probeRadius = 0.1f;
    config.minStandoff = 0;
    std::vector<SceneObject*> walls;
    for (int i = 1; i <= 60; ++i) walls.push_back(&AddWall(static_cast<float>(i)));

    // The arm grows from the centre of mass, so the sphere starts inside the aircraft's own 2 x 2 x 6 m hull. The
    // aircraft stands at either end of the walls and looks along them; the nearest walls are taken away one by one
    // while more than the buffer holds remain, so that the buffer fills in many orders.
    SceneObject& hull = scene.CreateObject("Aircraft");
    hull.Add<BoxCollider>({.size = {2, 2, 6}});
    self = {.body = &hull.Add<RigidBody>(), .root = &hull};
    const struct {
        float pivot;
        Vec3 way;
        float firstGap;  ///< m from the pivot to the face of the nearest wall
    } ends[] = {{-4, Axis::Forward, 5}, {64.1f, -Axis::Forward, 4}};
    for (const auto& [pivot, way, firstGap] : ends) {
        hull.SetPosition({0, 0, pivot});
        for (SceneObject* wall : walls) wall->SetActive(true);
        for (int removed = 0; removed < 40; ++removed) {
            arm.Reset();
            const Vec3 from{0, 0, pivot};
            const auto result = arm.Resolve(world.Service<Physics>(), asset, self, from, from + way * 80.0f, 0);
            const float length = firstGap + static_cast<float>(removed) - 2 * config.probeRadius;
            EXPECT_THAT(result.position, IsNear(from + way * length, 2e-3f)) << removed << " walls taken away";
            walls[way.z > 0 ? removed : walls.size() - 1 - removed]->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
