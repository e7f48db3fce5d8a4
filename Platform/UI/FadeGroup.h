#pragma once

#include "Platform/Base/Math.h"
#include "Platform/Scene/Component.h"

namespace GravenfoldGames {

/// Multiplies the opacity of everything on its object and below it. What has faded still answers to pointers.
class FadeGroup final : public Component {
public:
    static constexpr bool OnePerObject = true;

    struct Settings {
        float opacity = 1.0f;  ///< 0..1
    };

    explicit FadeGroup(Settings authored) : opacity(Clamp01(authored.opacity)) {}

    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = Clamp01(value); }

private:
    float opacity;
};

}  // namespace GravenfoldGames
