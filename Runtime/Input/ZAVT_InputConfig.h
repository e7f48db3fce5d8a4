#pragma once

#include "Platform/Base/Asset.h"
#include "Platform/Base/Insider.h"

namespace GravenfoldGames::ZAVT {

/// How the controls feel. Input modules share it and read it afresh at every use.
class ZAVT_InputConfig final : public Asset {
public:
    struct Settings {
        bool invertCyclicPitch = false;
        bool invertCyclicRoll = false;
        bool invertLookY = false;
        float mouseCyclicSensitivity = 1.0f;  ///< 0.1..5
        float lookSensitivity = 1.0f;         ///< 0.1..5
        float cyclicRecenterRate = 5.0f;      ///< 1/s, 0..10; at 0 the mouse does not move the cyclic at all
        float gamepadCyclicExpo = 0.3f;       ///< 0 is a straight response, 1 a cubic one
        float deadzoneOverride = -1.0f;       ///< for a provider of your own; the kit does not read it
        bool lockCursorDuringFlight = true;
    };

    explicit ZAVT_InputConfig(Settings authored) : Asset("ZAVT_InputConfig"), settings(std::move(authored)) {}

    bool InvertCyclicPitch() const { return settings.invertCyclicPitch; }
    bool InvertCyclicRoll() const { return settings.invertCyclicRoll; }
    bool InvertLookY() const { return settings.invertLookY; }
    float MouseCyclicSensitivity() const { return settings.mouseCyclicSensitivity; }
    float LookSensitivity() const { return settings.lookSensitivity; }
    float CyclicRecenterRate() const { return settings.cyclicRecenterRate; }
    float GamepadCyclicExpo() const { return settings.gamepadCyclicExpo; }
    float DeadzoneOverride() const { return settings.deadzoneOverride; }
    bool LockCursorDuringFlight() const { return settings.lockCursorDuringFlight; }

private:
    friend Insider;

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT
