#pragma once

#include <string_view>

namespace GravenfoldGames::ZAVT::UI {

/// Every value other than `Aviation` acts as `Metric`.
enum class ZAVT_UnitSystem {
    Aviation = 0,  ///< knots, feet, feet per minute
    Metric = 1,    ///< km/h, metres, m/s
};

/// From the hub's SI values to what the HUD shows. Nothing is rounded here.
namespace ZAVT_UnitConvert {

inline constexpr float MsToKnots = 1.943844f;
inline constexpr float MsToKmh = 3.6f;
inline constexpr float MToFeet = 3.28084f;
inline constexpr float MsToFeetPerMin = 196.8504f;

constexpr float Speed(float ms, ZAVT_UnitSystem units) {
    return ms * (units == ZAVT_UnitSystem::Aviation ? MsToKnots : MsToKmh);
}

constexpr float Altitude(float metres, ZAVT_UnitSystem units) {
    return units == ZAVT_UnitSystem::Aviation ? metres * MToFeet : metres;
}

constexpr float VerticalSpeed(float ms, ZAVT_UnitSystem units) {
    return units == ZAVT_UnitSystem::Aviation ? ms * MsToFeetPerMin : ms;
}

constexpr std::string_view SpeedLabel(ZAVT_UnitSystem units) {
    return units == ZAVT_UnitSystem::Aviation ? "kts" : "km/h";
}

constexpr std::string_view AltitudeLabel(ZAVT_UnitSystem units) {
    return units == ZAVT_UnitSystem::Aviation ? "ft" : "m";
}

constexpr std::string_view VerticalSpeedLabel(ZAVT_UnitSystem units) {
    return units == ZAVT_UnitSystem::Aviation ? "fpm" : "m/s";
}

}  // namespace ZAVT_UnitConvert

}  // namespace GravenfoldGames::ZAVT::UI
