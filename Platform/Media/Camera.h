#pragma once

#include "Platform/Media/Stage.h"

namespace GravenfoldGames {

/// The eye and the ear of a scene. It looks along its object's forward axis.
class Camera final : public Staged<Camera> {
public:
    struct Settings {
        float fieldOfView = 60.0f;    ///< degrees, vertical
        float nearDistance = 0.3f;    ///< m
        float farDistance = 5000.0f;  ///< m
    };

    explicit Camera(Settings authored) : settings(authored) {}

    float FieldOfView() const { return settings.fieldOfView; }
    void SetFieldOfView(float degrees) { settings.fieldOfView = degrees; }
    float NearDistance() const { return settings.nearDistance; }
    float FarDistance() const { return settings.farDistance; }

private:
    Settings settings;
};

}  // namespace GravenfoldGames
