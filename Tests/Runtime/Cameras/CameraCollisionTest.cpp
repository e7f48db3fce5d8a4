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

}  // namespace
}  // namespace GravenfoldGames::ZAVT
