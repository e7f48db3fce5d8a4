#include "Sample/Aircraft/Handling.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

// Thrust in shares of the weight, without the cushion or translational lift. The trainer's collective works the lever
// between its ends for the pilot, so these shape only how its position reads: a hover sits near the middle. Held, the
// pilot's keys are the ends: up so little above the weight that a tap of anything from a tenth to four tenths of a
// second keeps a hover without a lurch, and down far below, so that a dive held to the ground is still a crash.
constexpr float LeverDown = 0.5f;
constexpr float LeverMiddle = 0.975f;
constexpr float LeverUp = 1.2f;

}  // namespace

std::shared_ptr<ZAVT_FlightConfig> MakeFlightConfig() {
    return MakeAsset<ZAVT_FlightConfig>({
        .displayName = "Zavtora Trainer",

        .mass = 1100.0f,
        // Most of the drag is this kind. Quadratic drag works along the body's axes, and enough of it to tame a descent
        // would press a nose-down aircraft into the ground.
        .linearDamping = 0.1f,

        .maxThrustToWeight = LeverUp,
        .collectiveThrustCurve =
            Curve::Smooth({{0.0f, LeverDown / LeverUp}, {0.5f, LeverMiddle / LeverUp}, {1.0f, 1.0f}}),

        // The tilted disc has the whole mast for a lever, so a little of it goes a long way.
        .maxDiscTiltDeg = 1.5f,

        // Strong sideways drag makes the flight path follow the nose round a pedal turn.
        .dragCoefficients = {0.05f, 0.014f, 0.0002f},
        .aeroAngularDamping = {2.8f, 2.4f, 2.8f},

        .reactionYawAccelAtHover = 10.0f,
        .pedalYawAccel = 96.0f,

        // A gentle cushion, which the keys at either end of the lever hardly feel.
        .groundEffectCurve = Curve::Smooth({{0.0f, 1.02f}, {0.7f, 1.015f}, {1.5f, 1.0f}}),
        // Leaning forward costs lift, and this gives much of it back.
        .etlCurve = Curve::Smooth({{0.0f, 1.0f}, {2.0f, 1.01f}, {7.0f, 1.15f}, {16.0f, 1.22f}, {32.0f, 1.35f}}),

        .profileBlend = 0.1f,
        .attitudeAssistMaxAccel = 150.0f,
        .maxAssistBankDeg = 19.0f,

        // The drift damper reaches far beyond the hover, so that letting go is also the brake.
        .hoverHoldStrength = 0.6f,
        // A pedal key is all or nothing: let go of it, and the nose stops within a few degrees of where it pointed.
        .hoverHoldYawStrength = 10.0f,
        .hoverHoldMaxSpeed = 32.0f,

        .maxBankDeg = 40.0f,
        .maxPitchDeg = 35.0f,

        .startupDuration = 5.0f,
        .rotorSpinDownDuration = 16.0f,
        .startStopCooldown = 1.0f,
    });
}

}  // namespace GravenfoldGames::ZAVT::Sample
