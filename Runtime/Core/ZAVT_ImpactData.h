#pragma once

#include "Platform/Base/Math.h"

namespace GravenfoldGames::ZAVT {

/// One contact between the aircraft and something solid, at the moment it began.
class ZAVT_ImpactData {
public:
    ZAVT_ImpactData(float speed, float impulse, const Vec3& where, const Vec3& direction)
        : relativeSpeed(speed), impulseMagnitude(impulse), point(where), normal(direction) {}

    float RelativeSpeed() const { return relativeSpeed; }        ///< m/s
    float ImpulseMagnitude() const { return impulseMagnitude; }  ///< N·s
    const Vec3& Point() const { return point; }                  ///< m, world
    const Vec3& Normal() const { return normal; }                ///< world

private:
    float relativeSpeed;
    float impulseMagnitude;
    Vec3 point;
    Vec3 normal;
};

}  // namespace GravenfoldGames::ZAVT
