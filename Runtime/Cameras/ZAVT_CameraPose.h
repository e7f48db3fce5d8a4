#pragma once

#include "Platform/Base/Rotation.h"

namespace GravenfoldGames::ZAVT {

/// Where a camera stands and what it sees.
struct ZAVT_CameraPose {
    Vec3 position{0.0f};               ///< m, world
    Quat rotation = IdentityRotation;  ///< world; the camera looks along its forward axis
    float fov = 0.0f;                  ///< degrees, vertical
};

inline ZAVT_CameraPose Mix(const ZAVT_CameraPose& from, const ZAVT_CameraPose& to, float weight01) {
    return {Lerp(from.position, to.position, weight01), Slerp(from.rotation, to.rotation, weight01),
            Lerp(from.fov, to.fov, weight01)};
}

}  // namespace GravenfoldGames::ZAVT
