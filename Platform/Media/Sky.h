#pragma once

#include "Platform/Base/Color.h"
#include "Platform/Media/Stage.h"

namespace GravenfoldGames {

/// The sky, the sun and the air of a scene. The first one on the stage counts; without any, the defaults do.
class Sky final : public Staged<Sky> {
public:
    struct Settings {
        Color zenith = Color::Hex(0x3878D2);
        Color horizon = Color::Hex(0xCFE2F0);  ///< also the colour of the haze
        float hazeDistance = 3500.0f;          ///< m at which haze has taken about two thirds of a thing's colour
        float cloudCover01 = 0.4f;

        Vec3 towardSun{-0.45f, 0.75f, -0.48f};  ///< of any length

        // A level face in the sun gets both of the first two, and then shows about its own colour.
        Color sunlight = Color::Hex(0xEBDDC2);
        Color skylight = Color::Hex(0x97A6C2);     ///< on faces that look up
        Color groundlight = Color::Hex(0x7D7C72);  ///< on faces that look down
    };

    explicit Sky(Settings authored) : settings(authored) {}

    const Settings& Look() const { return settings; }

private:
    Settings settings;
};

}  // namespace GravenfoldGames
