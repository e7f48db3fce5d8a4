/*
 * Steps an aircraft under rotor forces and gravity and compares its lift, turning and hub readings
 * with expected values. The fixture turns the velocity gained in one step back into accelerations,
 * so those checks hold only if the body was at rest before that step. Some tests change settings
 * between steps to see them take effect in the next one, and the ground tests hold the body in
 * place by making it kinematic.
 */
#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

/// An aircraft at the realistic end, with nothing but its rotors and gravity acting on it.
class RotorTest : public WorldTest {
protected:
    // Clears rotation and speeds but not the position. Without it, motion left from an earlier
    // step would count as acceleration in LiftInG and AngularDegPerS2.
    void StepFromRest() {
        craft.object.SetRotation(IdentityRotation);
        craft.body.SetLinearVelocity(Vec3(0));
        craft.body.SetAngularVelocity(Vec3(0));
        Step();
    }

    Vec3 LiftInG() const { return (craft.body.LinearVelocity() / FixedStep() - Physics::Gravity) / 9.81f; }
    Vec3 AngularDegPerS2() const { return craft.body.AngularVelocity() / FixedStep() * RadToDeg; }

    TestAircraft craft{scene, {{0, 100, 0}}, {.profileBlend = 1, .maxRpmDroop01 = 0}};
    const ZAVT_Helicopter& heli = craft.heli;
};

TEST_F(RotorTest, ThrustFollowsTheLeverAndTheHintHovers) {
    craft.Launch();
    // The lever is held to -1..1 and its travel mapped to 0..1: 0.25 gives 0.625, which times 1.6
    // weights of full thrust is a lift of 1, while 1.7 counts as 1.
    for (const auto& [lever, lift] : {std::pair(-3.0f, 0.0f), {0.25f, 1.0f}, {1.7f, 1.6f}}) {
        craft.input.SetCommandCollective(lever);
        StepFromRest();
        EXPECT_THAT(LiftInG(), IsNear(Vec3(0, lift, 0))) << lever;
        EXPECT_FLOAT_EQ(heli.HoverCollectiveHint(), 0.25f);
    }
    EXPECT_EQ(heli.Collective(), 1);
    EXPECT_EQ(heli.MainRotorRPM(), 400);
    EXPECT_EQ(heli.TailRotorRPM(), 400);
}

TEST_F(RotorTest, TheHintFollowsANewCollectiveCurve) {
    craft.Launch();
    StepFromRest();
    ASSERT_FLOAT_EQ(heli.HoverCollectiveHint(), 0.25f);

    // Full authority lifts 1.6 times the weight, so hovering takes a thrust fraction of 0.625: at 0.625 / 0.8 of the
    // lever's travel on the new curve.
    const Curve straight = craft.config.collectiveThrustCurve;
    craft.config.collectiveThrustCurve = Curve::Line(0, 0, 1, 0.8f);
    StepFromRest();
    EXPECT_NEAR(heli.HoverCollectiveHint(), 2 * 0.78125f - 1, 1e-5f);

    craft.config.collectiveThrustCurve = straight;
    StepFromRest();
    EXPECT_FLOAT_EQ(heli.HoverCollectiveHint(), 0.25f);
}

TEST_F(RotorTest, AStoppedRotorDoesNothing) {
    Insider::SettingsOf(craft.engine).startOnAwake = false;
    craft.Launch();
    craft.input.SetCommandCollective(1);
    craft.input.SetCommandCyclic({1, 1});
    craft.input.SetCommandPedal(1);
    StepFromRest();

    EXPECT_THAT(LiftInG(), IsNear(Vec3(0)));
    EXPECT_EQ(AngularDegPerS2(), Vec3(0));
    EXPECT_EQ(heli.HoverCollectiveHint(), 1);
}

TEST_F(RotorTest, CyclicAndPedalsTurnItTheRightWay) {
    craft.config.translatingTendency = 0.5f;
    craft.Launch();
    // With the lever at the bottom the main rotor has no thrust, so the turning comes from the
    // controls alone: the cyclic of 2 counts as 1 and gives 80 of roll, and 0.2 of pedal gives 9
    // of yaw.
    craft.input.SetCommandCollective(-1);
    craft.input.SetCommandCyclic({2, -0.5f});
    craft.input.SetCommandPedal(0.2f);
    StepFromRest();

    EXPECT_THAT(AngularDegPerS2(), IsNear(Vec3(-30, 9, -80), 1e-3f));
    EXPECT_THAT(LiftInG(), IsNear(Vec3(0.01f, 0, 0)));
    EXPECT_THAT(heli.DiscTilt(), IsNear(Vec2(-4, 8) * (1 - std::exp(-6 * 0.02f))));
}

TEST_F(RotorTest, TheTailRotorWorksAlongItsOwnAxesInTheWorld) {
    // Laid on its side, its shaft points to the aircraft's left and its right axis up; the aircraft faces to the
    // right, which turns its left to the world's forward.
    craft.tailRotor.Object().SetLocalRotation(AngleAboutUnitAxis(90, Axis::Forward));
    craft.config.translatingTendency = 0.5f;
    craft.Launch();
    craft.input.SetCommandCollective(-1);
    craft.input.SetCommandPedal(0.2f);
    craft.object.SetRotation(AngleAboutUnitAxis(90, Axis::Up));
    // StepFromRest would turn the aircraft back to the identity rotation, so the speeds are
    // cleared by hand.
    craft.body.SetLinearVelocity(Vec3(0));
    craft.body.SetAngularVelocity(Vec3(0));
    Step();

    EXPECT_THAT(AngularDegPerS2(), IsNear(Vec3(0, 0, 0.2f * 45), 1e-3f));
    EXPECT_THAT(LiftInG(), IsNear(Vec3(0, 0.5f * 0.02f, 0)));
}

TEST_F(RotorTest, TheDiscTakesUpANewResponseInTheNextStep) {
    craft.Launch();
    craft.input.SetCommandCyclic({1, 0});  // the disc leans 8 degrees to the right, at the response's pace

    float tiltDeg = 0;
    // From 0, the first step covers 1 - e^-0.12 = 0.113 of the 8 degrees, to 0.905; the next, at 2
    // a second, covers 0.039 of the rest, to 1.183. A response of 0 goes to 8 at once.
    for (const float response : {6.0f, 2.0f, 2.0f, 6.0f, 0.0f}) {
        craft.config.discTiltResponse = response;
        StepFromRest();
        tiltDeg = response > 0 ? tiltDeg + (8 - tiltDeg) * (1 - std::exp(-response * 0.02f)) : 8;
        EXPECT_NEAR(heli.DiscTilt().y, tiltDeg, 1e-5f) << "at a response of " << response << "/s";
    }
}

TEST_F(RotorTest, TheTiltedDiscPullsFromAboveTheCentreOfMass) {
    craft.config = {.discTiltResponse = 0, .profileBlend = 0, .attitudeAssistMaxAccel = 0};
    craft.Launch();
    craft.input.SetCommandCollective(0.25f);
    const float lean = std::sin(8 * DegToRad);
    // At 0.25 the thrust equals the weight, and its sideways part acts 1.5 above the centre of
    // mass: about 3072, which over inertias of 5000 and 1000 gives 35 and 176 degrees per second
    // squared.
    const float torque = 1500 * 9.81f * lean * 1.5f;

    craft.input.SetCommandCyclic({0, 1});
    StepFromRest();
    EXPECT_NEAR(LiftInG().z, lean, 1e-5f);
    EXPECT_THAT(AngularDegPerS2(), IsNear(Vec3(torque / 5000 * RadToDeg, 0, 0), 0.01f));

    craft.input.SetCommandCyclic({1, 0});
    StepFromRest();
    EXPECT_NEAR(LiftInG().x, lean, 1e-5f);
    EXPECT_THAT(AngularDegPerS2(), IsNear(Vec3(0, 0, -torque / 1000 * RadToDeg), 0.01f));
}

TEST_F(RotorTest, TheReactionToTorqueGrowsTowardTheRealisticEnd) {
    craft.config.hoverHoldEnabled = false;
    Insider::SettingsOf(craft.mainRotor).spinDirection = -1;
    craft.Launch();
    craft.input.SetCommandCollective(0.8f);
    for (float blend : {0.0f, 0.5f, 1.0f}) {
        craft.config.profileBlend = blend;
        StepFromRest();
        // The demand of 0.4 times the 45 that full pedal gives is 18; the blend scales the
        // reaction but not the demand.
        EXPECT_NEAR(AngularDegPerS2().y, -18 * blend, 1e-3f);
        EXPECT_FLOAT_EQ(heli.ReactionTorqueDemand(), 0.4f);
    }
}

TEST_F(RotorTest, GroundEffectIsMeasuredFromTheThrustPoint) {
    AddGround(scene);
    craft.body.SetKinematic(true);
    craft.Launch();
    const struct {
        float rotorHeight, blend;
        bool enabled;
        float factor;
    } cases[] = {
        {2.5f, 1, true, 1.08f}, {2.5f, 0, true, 1.088f}, {5, 1, true, 1.02f}, {7.6f, 1, true, 1}, {2.5f, 1, false, 1}};
    for (const auto& [rotorHeight, blend, enabled, factor] : cases) {
        craft.config.profileBlend = blend;
        craft.config.groundEffectEnabled = enabled;
        // The rotor sits 1.5 above the aircraft's origin. At a blend of 1 the expected factors fit
        // 1 + 0.18 * (1 - h / 7.5)^2: 1.08 at 2.5 and 1.02 at 5, with no effect at 7.6. A blend of
        // 0 makes the gain a tenth larger.
        craft.object.SetPosition({0, rotorHeight - 1.5f, 0});
        Step();
        EXPECT_NEAR(heli.GroundEffectFactor(), factor, 1e-5f) << rotorHeight;
        EXPECT_EQ(heli.IsInGroundEffect(), factor > 1) << rotorHeight;
        EXPECT_NEAR(heli.HoverCollectiveHint(), 2 / (1.6f * factor) - 1, 1e-5f);
    }
}

TEST_F(RotorTest, AStepWithoutAHeightLeavesTheNextProbesAsTheyWere) {
    AddGround(scene);
    craft.body.SetKinematic(true);
    craft.object.SetPosition({0, 3, 0});
    craft.Launch();
    Step();
    const float hovering = heli.GroundEffectFactor();
    ASSERT_GT(hovering, 1);

    // For one step, a script loses the aircraft's height, then puts it back.
    craft.object.SetPosition({0, std::numeric_limits<float>::quiet_NaN(), 0});
    Step();
    craft.object.SetPosition({0, 3, 0});
    Step();
    EXPECT_TRUE(heli.IsInGroundEffect());
    EXPECT_EQ(heli.GroundEffectFactor(), hovering);

    const Physics& physics = world.Service<Physics>();
    const Vec3 rotor = craft.mainRotor.Object().Position();
    // A cast through the whole world serves as the reference, so the readings must be right and
    // not merely the same as before.
    const auto below = GroundByWholeWorldCasts(physics, craft.object, rotor, 7.5f, AllLayers);
    ASSERT_TRUE(below);
    EXPECT_EQ(heli.DistanceToGround(rotor, 7.5f, AllLayers), below);
    EXPECT_EQ(heli.AltitudeAGL(),
              GroundByWholeWorldCasts(physics, craft.object, craft.body.WorldCenterOfMass(), 1000, AllLayers));
}

TEST_F(RotorTest, OnlySpeedAcrossTheDiscGivesTranslationalLift) {
    craft.Launch();
    // Speed is measured in the disc's plane: a climb of 20 counts for nothing, (9, 5, 12) counts
    // as 15, and even 99 gives no more than 1.12.
    for (const auto& [velocity, factor] : {std::pair(Vec3(0, 20, 0), 1.0f), {{9, 5, 12}, 1.1f}, {{0, 0, 99}, 1.12f}}) {
        craft.body.SetLinearVelocity(velocity);
        Step();
        EXPECT_NEAR(heli.ETLFactor(), factor, 1e-5f);
    }
}

TEST_F(RotorTest, SpinsItsBladesAndOutlivesItsThrustPoint) {
    SceneObject& blades = craft.object.CreateChild("Blades");
    SceneObject& offCentre = craft.object.CreateChild("Mast", {{1, 0, 0}});
    Insider::SettingsOf(craft.mainRotor) = {.hub = offCentre, .spinningMesh = blades};
    craft.Launch();
    // The destruction takes effect after the step below, which still lifts at the mast, 1 to the
    // right, and so rolls the aircraft; the step after that has lost the mast and lifts on the
    // centre line.
    offCentre.Destroy();
    Step();
    // 400 turns a minute are 2400 degrees a second, or 48 in a step.
    EXPECT_NEAR(HeadingOf(blades.LocalTransform().rotation), 400 * 6 * 0.02f, 1e-3f);
    EXPECT_GT(AngularDegPerS2().z, 100);

    StepFromRest();
    EXPECT_NEAR(AngularDegPerS2().z, 0, 1e-3f);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
