#include "Sample/CameraRig.h"

#include "Platform/Media/Camera.h"
#include "Runtime/Cameras/ZAVT_ChaseCamera.h"
#include "Runtime/Cameras/ZAVT_CockpitCamera.h"
#include "Runtime/Cameras/ZAVT_OrbitCameraMode.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

/// Every layer is on, and none so much that one would notice it before missing it.
std::shared_ptr<ZAVT_CameraConfig> MakeCameraConfig() {
    return MakeAsset<ZAVT_CameraConfig>({
        .orbitEnabled = true,
        .orbitSensitivity = 1.0f,  // the sample's look input is in degrees already
        .pitchClampOrbit = 65.0f,
        .minDistance = 8.0f,  // just clear of the tail
        .maxDistance = 45.0f,
        .defaultDistance = 17.0f,
        .zoomSpeed = 1.5f,
        .recenterDelay = 4.0f,
        .recenterRate = 1.5f,

        .collisionEnabled = true,
        .probeRadius = 0.45f,  // a little more than the reach of the near plane's corners in the widest window
        .minStandoff = 3.0f,   // the chase view's arm clears the tail from here on

        .horizonLock01 = 0.25f,
        .bankRollFollow01 = 0.15f,

        // The sway moves the pilot's head too, which must stay inside its helmet.
        .accelSwayGain = 0.012f,
        .accelSwayClamp = 0.05f,
        .fovKickGain = 0.6f,

        .shakeEnabled = true,
        .rpmAmplitude = 0.05f,
        .speedAmplitude = 0.004f,
        .groundWashAmplitude = 0.05f,
        .frequency = 11.0f,

        .crashImpulseScale = 0.5f,
        .maxImpulseAmplitude = 8.0f,

        // The views cut: a blend into the cockpit would pass through the hull, and one after a restart across the
        // airfield through whatever stands in between.
        .blendDuration = 0.0f,
    });
}

}  // namespace

ZAVT_CameraManager& BuildCameraRig(Scene& scene) {
    SceneObject& rig = scene.CreateObject("CameraRig");
    return rig.Add<ZAVT_CameraManager>({
        .cam = rig.Add<Camera>({.nearDistance = 0.25f, .farDistance = 6500.0f}),
        .chase = rig.Add<ZAVT_ChaseCamera>({
            // High enough that the arm from the centre of mass rises clear of the tail boom and its rotor.
            .anchorOffset = {0.0f, 4.0f, -12.0f},
            .positionRate = 6.0f,
            // s. More would push a climbing aircraft out of the middle, and in fast flight backwards, with the camera
            // lagging towards the aircraft, would carry the point looked at back past the camera itself.
            .lookAheadByVelocity = 0.12f,
            .baseFov = 56.0f,
            .maxFov = 62.0f,
            .fovAirspeedMax = 35.0f,
        }),
        .cockpit = rig.Add<ZAVT_CockpitCamera>({.cockpitFov = 68.0f}),
        .orbit = rig.Add<ZAVT_OrbitCameraMode>({.restPitch = 18.0f, .fov = 48.0f}),
        .config = MakeCameraConfig(),
    });
}

}  // namespace GravenfoldGames::ZAVT::Sample
