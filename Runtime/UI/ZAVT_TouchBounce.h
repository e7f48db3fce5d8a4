#pragma once

#include "Platform/UI/PointerListener.h"

namespace GravenfoldGames::ZAVT::UI {

/// Shrinks its object a little while it is pressed, and eases it back.
class ZAVT_TouchBounce final : public PointerListener {
public:
    static constexpr bool OnePerObject = true;

    struct Settings {
        Vec3 pressedScale{0.9f, 0.9f, 1.0f};
        float speed = 15.0f;  ///< 1/s of scaled time
    };

    explicit ZAVT_TouchBounce(Settings authored) : settings(authored) {}

private:
    static constexpr Vec3 FullSize{1.0f};

    void OnEnable() override;
    void OnFrame() override;
    void OnPointerDown(Vec2) override { targetScale = settings.pressedScale; }
    void OnPointerUp(Vec2) override { targetScale = FullSize; }

    Settings settings;
    Vec3 targetScale = FullSize;
};

}  // namespace GravenfoldGames::ZAVT::UI
