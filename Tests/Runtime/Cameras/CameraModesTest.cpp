/*
 * Poses or moves a drifting helicopter, enters a camera mode and compares the rig's view with
 * geometry worked out by hand. The three fixture names are one class, which steps the world once
 * before each test body, so `Home` is the origin of every `Offset()`. `Enter` restarts a mode, so
 * its first frame shows the unsmoothed view. Expectations after that multiply a gap by
 * `Remaining(rate, seconds)`, and a `Step` counts as 0.02 s. Setting `positionRate` to 0 makes the
 * position snap, which isolates the other motions.
 */
#include "Tests/Runtime/Cameras/CameraRig.h"

namespace GravenfoldGames::ZAVT {
namespace {

using ChaseCameraTest = CameraTest;
using CockpitCameraTest = CameraTest;
using OrbitCameraTest = CameraTest;

constexpr Vec3 Anchor{0, 4, -10};

/// That far from a pivot, raised by `pitch` and carried round by `yaw` from straight behind.
Vec3 Behind(float distance, float pitch, float yaw = 0) {
    // With pitch 12 and distance 10 this is about 9.78 level and 2.08 up. Yaw 0 puts that at -z,
    // yaw 90 at -x.
    const float level = distance * std::cos(pitch * DegToRad);
    return {-level * std::sin(yaw * DegToRad), distance * std::sin(pitch * DegToRad),
            -level * std::cos(yaw * DegToRad)};
}

TEST_F(ChaseCameraTest, StartsOnItsAnchorThenEasesAfterIt) {
    craft.object.SetPose(Home, Euler(0, 90, 0));
    craft.object.SetLocalScale(Vec3(2));
    Enter(Mode::Chase);
    // The heading of 90 turns the anchor (0, 4, -10) into (-10, 4, 0), and the scale of 2 doubles
    // it, so the anchor goes through the whole transform of the aircraft.
    const Vec3 start{-20, 8, 0};
    EXPECT_THAT(Offset(), IsNear(start));
    EXPECT_THAT(View().Forward(), IsNear(glm::normalize(-start)));

    craft.object.SetPosition(Home + Vec3(0, 0, 10));
    // 25 steps are 0.5 s, and at rate 4 a share of e^-2 is left: the camera has covered about 8.65
    // of the 10 m.
    Step(25);
    EXPECT_THAT(Offset(), IsNear(start + Vec3(0, 0, 10 * (1 - Remaining(4, 0.5f))), 1e-3f));
}

TEST_F(ChaseCameraTest, LooksAheadAndWidensWithSpeed) {
    // Speed 5 lies below the band and 80 above it, while 35 lands halfway between 60 and 75
    // degrees. In the last row the band has shrunk to nothing, and the angle must stay at its
    // base.
    const struct { float speed, bandTop, fov; } cases[] = {{5, 60, 60}, {35, 60, 67.5f}, {80, 60, 75}, {80, 10, 60}};
    for (const auto& [speed, bandTop, fov] : cases) {
        Insider::SettingsOf(chase).fovAirspeedMax = bandTop;
        craft.body.SetLinearVelocity({speed, 0, 0});
        Enter(Mode::Chase);
        EXPECT_NEAR(cam.FieldOfView(), fov, 1e-3f) << "at " << speed << " m/s";
        // The camera looks at where the aircraft will be in 0.3 s, so 35 m/s moves the aim 10.5 m
        // to the side.
        EXPECT_THAT(View().Forward(), IsNear(glm::normalize(Vec3(0.3f * speed, 0, 0) - Anchor)));
    }

    // The last row left the angle at 60. With the band restored the goal is 75, and after 0.5 s at
    // rate 2 the angle is about 69.5.
    Insider::SettingsOf(chase).fovAirspeedMax = 60;
    Step(25);
    EXPECT_NEAR(cam.FieldOfView(), 75 - 15 * Remaining(2, 0.5f), 1e-3f);
}

TEST_F(ChaseCameraTest, EasesBothItsLeadAndItsTurnTowardIt) {
    auto& settings = Insider::SettingsOf(chase);
    settings.anchorOffset = {0, 0, -10};
    settings.positionRate = 0;
    Enter(Mode::Chase);

    craft.body.SetLinearVelocity({50, 0, 0});
    Step();
    // Two eases are chained: the lead reaches about 3.2 of its 15 m in one step, which asks for a
    // heading of 17.7 degrees, and the turn then covers 11% of that, about 2 degrees.
    const float lead = 0.3f * 50 * (1 - Remaining(12, 0.02f));
    EXPECT_NEAR(HeadingOf(View().rotation), std::atan2(lead, 10.0f) * RadToDeg * (1 - Remaining(6, 0.02f)), 1e-3f);
}

TEST_F(ChaseCameraTest, FreeLookSwingsItWhereAllowedAndItComesBackAfterAPause) {
    Insider::SettingsOf(chase).positionRate = 0;
    craft.hands = {.look = {10, 0}, .freeLookHeld = true};
    // Free look is held here, but the configuration does not allow orbiting yet, so the camera
    // must not move.
    Step(5);
    EXPECT_THAT(Offset(), IsNear(Anchor));

    config.orbitEnabled = true;
    craft.hands.freeLookHeld = false;
    // These idle seconds would use up most of the pause if holding free look did not start it
    // again.
    RunFor(2);
    craft.hands.freeLookHeld = true;
    Step(5);
    craft.hands.freeLookHeld = false;
    RunFor(2.4);
    // Five frames of 10 units at 0.15 degrees each make 7.5 degrees, and 2.4 s after the release
    // the swing still stands.
    EXPECT_THAT(Offset(), IsNear(Euler(0, 7.5f, 0) * Anchor));
    RunFor(0.6);
    // Three seconds after the release the return has run for 0.5 s, so the pause lasts 2.5 s. At
    // rate 3 about 1.7 degrees are left.
    EXPECT_THAT(Offset(), IsNear(Euler(0, 7.5f * Remaining(3, 0.5f), 0) * Anchor, 0.02f));

    craft.hands = {.look = {0, -1000}, .freeLookHeld = true};
    Enter(Mode::Chase);
    // So large a movement would go far past the pole. The pitch stops at 70.
    EXPECT_THAT(Offset(), IsNear(Euler(70, 0, 0) * Anchor));
}

TEST_F(ChaseCameraTest, KeepsItsBearingsStraightAboveBelowAndOnTheAircraft) {
    auto& anchor = Insider::SettingsOf(chase).anchorOffset;
    for (const float height : {10.0f, -10.0f}) {
        // The small sideways offset leaves the view about 0.6 degrees off the vertical, where
        // world up says almost nothing about roll. The aircraft's forward axis must serve as up
        // instead.
        anchor = {0.1f, height, 0};
        Enter(Mode::Chase);
        EXPECT_THAT(View().Forward(), IsNear(glm::normalize(-anchor)));
        EXPECT_THAT(View().Up(), IsNear(Axis::Forward));
    }

    anchor = Vec3(0);
    config.collisionEnabled = true;
    // On the aircraft itself there is no direction to look in, so the rig keeps the rotation it
    // had. Turning it away from the aircraft's heading first makes the two distinguishable.
    rigObject.SetRotation(Euler(0, 90, 0));
    Enter(Mode::Chase);
    Step(5);
    EXPECT_THAT(View().position, IsNear(Home));
    EXPECT_THAT(View().Forward(), IsNear(Axis::Right));
}

TEST_F(CockpitCameraTest, SitsOnTheMountOrElseAtItsOwnOffset) {
    craft.mount.SetLocalRotation(Euler(10, 0, 0));
    craft.body.SetLinearVelocity({3, 0, 40});
    craft.body.SetAngularVelocity({0, 1, 0.5f});
    manager.SetMode(Mode::Cockpit);
    // Frames shorter and longer than a fixed step are mixed. The position must match exactly in
    // each, so the camera may neither ease nor read the mount before its pose for the frame is
    // final.
    for (const double frameTime : {0.003, 0.05, 0.011}) {
        Frames(1, frameTime);
        EXPECT_EQ(View().position, craft.mount.Position());
        EXPECT_THAT(View().Up(), IsNear(craft.mount.WorldTransform().Up()));
    }

    craft.mount.Destroy();
    Step(2);
    const Transform airframe = craft.object.WorldTransform();
    // Without a mount the offset is taken through the airframe's transform, so it turns with the
    // spin.
    EXPECT_THAT(View().position, IsNear(airframe.TransformPoint({0, 1.2f, 1.5f})));
    EXPECT_THAT(View().Up(), IsNear(airframe.Up()));
}

TEST_F(CockpitCameraTest, TurnsTheHeadWithinLimitsInTheAirframeAndBackAtOnce) {
    // A banked airframe tells head angles measured in the aircraft from angles measured in the
    // world.
    const Quat banked = Euler(0, 0, 30);
    craft.object.SetRotation(banked);
    const struct {
        Vec2 look;
        float pitch, yaw;
    } cases[] = {{{0, 10}, -10, 0}, {{-5, -90}, 60, -5}, {{200, 0}, 0, 120}};
    for (const auto& [look, pitch, yaw] : cases) {
        craft.hands = {.look = look, .freeLookHeld = true};
        // Entering again clears the head angles, so no row adds to the one before. One unit is one
        // degree here, and the limits cut 90 to 60 in pitch and 200 to 120 in yaw.
        Enter(Mode::Cockpit);
        EXPECT_THAT(View().Forward(), IsNear(banked * Euler(pitch, yaw, 0) * Axis::Forward));
    }

    craft.hands.freeLookHeld = false;
    RunFor(0.5);
    // Unlike the chase view there is no pause: after 0.5 s at rate 6 about 6 of the 120 degrees
    // are left.
    EXPECT_THAT(View().Forward(), IsNear(banked * Euler(0, 120 * Remaining(6, 0.5f), 0) * Axis::Forward));
}

TEST_F(OrbitCameraTest, CirclesTheCentreOfMassByHeadingAlone) {
    craft.hull.Destroy();
    // The new collider moves the centre of mass 2 m ahead of the origin, so that the two can be
    // told apart as pivots.
    craft.object.Add<BoxCollider>({.center = {0, 0, 2}});
    const Quat attitude = Euler(25, 90, 40);
    craft.object.SetRotation(attitude);
    Step();

    Enter(Mode::Orbit);
    // The pivot follows the full attitude, but the camera takes just the heading of 90 from it.
    // Pitch and bank must not tilt the circle.
    EXPECT_THAT(Offset(), IsNear(attitude * Vec3(0, 0, 2) + Behind(10, 12, 90)));
    EXPECT_THAT(View().Forward(), IsNear(-Behind(1, 12, 90)));
    EXPECT_NEAR(View().Right().y, 0, 1e-5f);

    craft.body.Destroy();
    Step();
    Enter(Mode::Orbit);
    // With no body there is no centre of mass, and the origin of the aircraft becomes the pivot.
    EXPECT_THAT(Offset(), IsNear(Behind(10, 12, 90)));
}

TEST_F(OrbitCameraTest, EasesAfterTheAircraftAndTurnsToFaceIt) {
    // A level camera keeps the sum in one plane, so a heading is enough to check the turn.
    Insider::SettingsOf(orbit).restPitch = 0;
    Enter(Mode::Orbit);

    craft.object.SetPosition(Home + Vec3(5, 0, 0));
    Step();
    // About 4.26 of the 5 m are left after one step. That puts the aircraft 23 degrees off to the
    // side, of which the turn covers 18%, about 4.2 degrees.
    const float lag = 5 * Remaining(8, 0.02f);
    EXPECT_THAT(Offset(), IsNear(Vec3(5 - lag, 0, -10)));
    EXPECT_NEAR(HeadingOf(View().rotation), std::atan2(lag, 10.0f) * RadToDeg * (1 - Remaining(10, 0.02f)), 1e-3f);
}

TEST_F(OrbitCameraTest, ZoomsWithinLimitsAndForgetsItOnTheNextEntry) {
    Insider::SettingsOf(orbit).positionRate = 0;
    manager.SetMode(Mode::Orbit);
    // Each frame takes zoom times speed off the distance and holds it between 4 and 20. Zoom spent
    // against a limit is not saved up: after the second 4, backing off by 2 gives 6 at once.
    const struct {
        float zoom, zoomSpeed, distance;
    } frames[] = {{0, 1, 10}, {3, 1, 7}, {3, 1, 4}, {3, 1, 4}, {-1, 2, 6}, {-30, 0, 6}, {-30, 1, 20}};
    for (const auto& [zoom, zoomSpeed, distance] : frames) {
        craft.hands.zoom = zoom;
        config.zoomSpeed = zoomSpeed;
        Step();
        EXPECT_THAT(Offset(), IsNear(Behind(distance, 12)));
    }

    craft.hands.zoom = 0;
    config.defaultDistance = 1;
    Enter(Mode::Orbit);
    // The new entry starts from the default instead of the 20 reached before, and the default of 1
    // is itself raised to the minimum of 4.
    EXPECT_THAT(Offset(), IsNear(Behind(4, 12)));
}

TEST_F(OrbitCameraTest, DriftsBackToItsRestingPitchAfterAPause) {
    Insider::SettingsOf(orbit).positionRate = 0;
    craft.hands = {.look = {200, -1000}, .freeLookHeld = true};
    Enter(Mode::Orbit);
    craft.hands = {};
    RunFor(2.4);
    // One frame of 200 units gives a yaw of 30, and the pitch stops at 70. Both still stand 2.4 s
    // later, as the pause is not over.
    EXPECT_THAT(Offset(), IsNear(Behind(10, 70, 30)));
    RunFor(5);
    EXPECT_THAT(Offset(), IsNear(Behind(10, 12)));
}

TEST_F(OrbitCameraTest, HasValuesOfItsOwnWithoutAConfiguration) {
    RemoveConfig();
    Insider::SettingsOf(orbit).defaultDistance = 30;
    Insider::SettingsOf(orbit).fallbackSensitivity = 1;
    craft.hands = {.look = {45, -1000}, .zoom = 3, .freeLookHeld = true};
    Enter(Mode::Orbit);
    // Values of the mode itself apply: a distance of 30, which the configuration would cut to 20,
    // a pitch limit of 80 instead of 70, and one degree per unit. The zoom of 3 changes nothing.
    EXPECT_THAT(Offset(), IsNear(Behind(30, 80, 45)));
}

TEST_F(OrbitCameraTest, StaysFiniteStraightAboveAndOnThePivot) {
    Insider::SettingsOf(orbit).restPitch = 90;
    Enter(Mode::Orbit);
    EXPECT_THAT(View().Forward(), IsNear(Axis::Down));

    // The minimum has to go to 0 as well, or the distance would be raised to it. Camera and pivot
    // then coincide, and the view must still have a direction.
    config.minDistance = config.defaultDistance = 0;
    config.collisionEnabled = true;
    Enter(Mode::Orbit);
    EXPECT_THAT(View().position, IsNear(Home));
    EXPECT_THAT(View().Forward(), IsNear(Axis::Down));
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
