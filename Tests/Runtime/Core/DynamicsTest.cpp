/*
 * Measures what the airframe does by itself in one fixed step and compares it with hand-worked
 * accelerations. `ResponseTo` builds a world for each `Situation`, launches the aircraft with both
 * rotors off and turns the change of velocity into a `Response`. One test checks the sizes of
 * those accelerations, the next the flags of the assists that acted, and the last the shares that
 * the configuration derives from its blend.
 */
#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

using enum ZAVT_AssistActivity;

// The defaults describe a level aircraft at rest with hands off the controls, so a case names just
// what differs from that.
struct Situation {
    ZAVT_FlightConfig::Settings config{};
    Quat rotation = IdentityRotation;
    Vec3 velocity{0};
    Vec3 spin{0};
    Vec2 cyclic{0};
    float pedal = 0;
};

struct Response {
    Vec3 linear;   ///< m/s² beside gravity
    Vec3 angular;  ///< rad/s²
    ZAVT_AssistActivity assists;
};

/// What the airframe alone does in one step.
Response ResponseTo(const Situation& situation) {
    // A world for each call keeps a case from inheriting motion or commands from the one before.
    TestWorld test;
    TestAircraft craft(test.scene, {.rotation = situation.rotation}, situation.config);
    // Rotor thrust and torque would hide the small accelerations that are measured here.
    craft.mainRotor.SetEnabled(false);
    craft.tailRotor.SetEnabled(false);
    craft.damage.SetEnabled(false);  // the dynamics must still run at its place
    craft.body.SetLinearVelocity(situation.velocity);
    craft.body.SetAngularVelocity(situation.spin);
    craft.input.SetCommandCyclic(situation.cyclic);
    craft.input.SetCommandPedal(situation.pedal);
    craft.Launch();
    test.Step();
    // Dividing by the step turns the change of velocity into an acceleration. Gravity is
    // subtracted, so an aircraft that merely falls reads zero.
    return {(craft.body.LinearVelocity() - situation.velocity) / FixedStep() - Physics::Gravity,
            (craft.body.AngularVelocity() - situation.spin) / FixedStep(), craft.heli.AssistActivity()};
}

TEST(DynamicsTest, AcceleratesAsTheArithmeticSays) {
    // At a blend of 1 the assists have no share left, which leaves the bare airframe.
    const ZAVT_FlightConfig::Settings raw{.profileBlend = 1};
    const ZAVT_FlightConfig::Settings noDrag{.dragCoefficients = Vec3(0)};
    // Damping and levelling are silenced so that whatever turns the aircraft comes from the
    // attitude limit.
    const ZAVT_FlightConfig::Settings limited{
        .aeroAngularDamping = Vec3(0), .attitudeAssistMaxAccel = 0, .maxBankDeg = 15, .maxPitchDeg = 15};
    constexpr float Share = 0.75f;        // of the assists, at the default blend
    constexpr float Assist = 0.5235988f;  // rad/s², 0.75 × 40 deg/s²

    // Drag differs by body axis: the same 10 m/s costs 0.1 along the nose and 0.4 across it.
    // Levelling grows with the angle, 0.4 of the full assist at 5 degrees and 0.8 at 10. With a
    // limit of 15 degrees the push starts between 12.7 and 13 and steepens from there. A rate that
    // still leads outward adds its own braking.
    const struct {
        const char* what;
        Situation situation;
        Vec3 linear, angular;
    } cases[] = {
        {"drag ahead", {.config = raw, .velocity = {0, 0, 10}}, {0, 0, -0.1f}, {}},
        {"drag abeam", {.config = raw, .rotation = Euler(0, 90, 0), .velocity = {0, 0, -10}}, {0, 0, 0.4f}, {}},
        {"rotation damping", {.config = raw, .spin = {1, 1, -2}}, {}, {-1.5f, -0.8f, 3}},
        {"levels a raised nose", {.rotation = Euler(-10, 0, 0)}, {}, {0.8f * Assist, 0, 0}},
        {"levels a right bank", {.rotation = Euler(0, 0, -5)}, {}, {0, 0, 0.4f * Assist}},
        {"saturates", {.cyclic = {1, 1}}, {}, {Assist, 0, -Assist}},
        {"damps its own rate", {.spin = {0.1f, 0, 0.1f}}, {}, Vec3(1, 0, 1) * (-0.15f - 0.1145916f * Assist)},
        {"drift damper", {.config = noDrag, .velocity = {3, 0, 0}}, {-1.35f, 0, 0}, {}},
        {"drift damper faded out", {.config = noDrag, .velocity = {6, 0, 0}}, {}, {}},
        {"yaw damper at half", {.spin = {0, 1, 0}, .pedal = 0.05f}, {}, {0, -0.8f - 0.5f * Share * 3.5f, 0}},
        {"short of the limit", {.config = limited, .rotation = Euler(0, 0, -12.7f)}, {}, {}},
        {"in the soft zone", {.config = limited, .rotation = Euler(0, 0, -13)}, {}, {0, 0, Share * 0.01212f}},
        {"at the limit", {.config = limited, .rotation = Euler(0, 0, 15)}, {}, {0, 0, Share * -0.9817477f}},
        {"beyond the limit", {.config = limited, .rotation = Euler(0, 0, -17.25f)}, {}, {0, 0, Share * 6.872234f}},
        {"pitch limit, still diving",
         {.config = limited, .rotation = Euler(15, 0, 0), .spin = {0.1f, 0, 0}},
         {},
         {Share * (-0.9817477f - 1), 0, 0}},
    };
    for (const auto& [what, situation, linear, angular] : cases) {
        const Response response = ResponseTo(situation);
        EXPECT_THAT(response.linear, IsNear(linear)) << what;
        EXPECT_THAT(response.angular, IsNear(angular)) << what;
    }
}

TEST(DynamicsTest, ReportsTheAssistsThatActed) {
    // These three act in each case here except at a blend of 1. Pedal takes away the yaw damper,
    // cyclic or a speed of 6 m/s the position hold, and switching off the hover hold takes both.
    const ZAVT_AssistActivity always = StabilityAugmentation | AutoLevel | TorqueCompensation;
    const std::pair<Situation, ZAVT_AssistActivity> cases[] = {
        {{}, always | YawDamp | PositionHold},
        {{.config = {.profileBlend = 1}}, None},
        {{.config = {.hoverHoldEnabled = false}}, always},
        {{.pedal = -0.1f}, always | PositionHold},
        {{.cyclic = {0, 0.1f}}, always | YawDamp},
        {{.velocity = {0, 0, 6}}, always | YawDamp},
        {{.config = {.maxBankDeg = 15}, .rotation = Euler(0, 0, 13)}, always | YawDamp | PositionHold | AttitudeLimit},
    };
    // The flags are compared whole, so an assist that is reported without having acted fails too.
    for (const auto& [situation, assists] : cases) EXPECT_EQ(ResponseTo(situation).assists, assists);
}

TEST(FlightConfigTest, DerivesItsSharesFromTheBlend) {
    // The governor's response falls in a straight line from 6 at a blend of 0 to 2 at a blend of
    // 1, hence 5 at a quarter.
    for (const auto& [blend, governor] : {std::pair(0.0f, 6.0f), {0.25f, 5.0f}, {1.0f, 2.0f}, {1.5f, 2.0f}}) {
        const ZAVT_FlightConfig config({.profileBlend = blend});
        EXPECT_EQ(config.EffectiveGovernorResponse(), governor);
        EXPECT_EQ(config.HoverHold01(), 1 - blend);
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
