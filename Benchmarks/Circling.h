#pragma once

#include "Platform/World.h"
#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Flies the sample's player with a gamepad as the frame benchmarks need it: held at a height, and round a circle when
/// it turns. They climb for ten seconds and circle for a minute before they measure, so that it has settled.
class Circling {
public:
    static constexpr int FramesToClimb = 10 * 60;
    static constexpr int FramesToSettle = 60 * 60;

    Circling(World& world, const ZAVT_Helicopter& aircraft, float heightAGL)
        : player(aircraft), gamepad(world.Service<Devices>().Add<Gamepad>()), height(heightAGL) {}

    /// The sticks of the next frame: the lever for the height, and with a turn of 1 the stick and pedals of the circle.
    void Steer(float turn) {
        const float lever = ClampSigned(0.05f * (height - player.AltitudeAGL()) - 0.2f * player.VerticalSpeed());
        gamepad.Queue({.leftStick = {0.4f * turn, lever}, .rightStick = {0.3f * turn, 0.7f * turn}});
    }

    /// Climbs and settles into the circle, `advance` running each frame once its sticks are set.
    void Settle(const auto& advance) {
        for (int frame = 0; frame < FramesToClimb + FramesToSettle; ++frame) {
            Steer(frame < FramesToClimb ? 0.0f : 1.0f);
            advance();
        }
    }

    bool InFlight() const { return player.AltitudeAGL() >= height / 2 && player.GroundSpeed() >= 5.0f; }

private:
    const ZAVT_Helicopter& player;
    Gamepad& gamepad;
    float height;  ///< m
};

}  // namespace GravenfoldGames::ZAVT::Sample
