#pragma once

#include <string>

#include "Platform/Base/Color.h"
#include "Platform/UI/LayoutRect.h"

namespace GravenfoldGames {

/// How an image comes into view as its fill amount goes from 0 to 1. It is cut off, never squeezed.
enum class ImageFill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// Paints its rectangle with a sprite, or else with a plain shape: a panel, a frame, a dot or a ring.
class Image final : public Component {
public:
    using Required = LayoutRect;

    /// A corner radius that turns a square into a circle, and any other rectangle into a capsule.
    static constexpr float Round = 1e6f;

    struct Settings {
        Color color{};         ///< tints a sprite
        std::string sprite{};  ///< an SVG file below the data directory, stretched over the rectangle
        /// A rim of the sprite that keeps its size while the middle stretches, in the file's units, which are then
        /// canvas units.
        float spriteBorder = 0.0f;

        // The plain shape
        float cornerRadius = 0.0f;  ///< canvas units; acts as half the shorter side at most
        float outlineWidth = 0.0f;  ///< canvas units inward from the edge; 0 is solid

        ImageFill fill = ImageFill::Whole;
        float fillAmount = 1.0f;    ///< 0..1
        float fillStartDeg = 0.0f;  ///< where a clockwise fill begins, clockwise from straight up

        bool blocksPointers = false;  ///< keeps them from the controls behind it
    };

    explicit Image(Settings authored) : settings(std::move(authored)) { SetFillAmount(settings.fillAmount); }

    /// All that it takes to draw it, as it stands now.
    const Settings& Look() const { return settings; }

    Color Tint() const { return settings.color; }
    void SetTint(const Color& color) { settings.color = color; }

    float FillAmount() const { return settings.fillAmount; }
    void SetFillAmount(float amount) { settings.fillAmount = Clamp01(amount); }

    /// What a straight fill leaves of the image's bounds. For any other it is all of them.
    Rect FilledPart(const Rect& bounds) const;

private:
    friend Insider;

    Settings settings;
};

}  // namespace GravenfoldGames
