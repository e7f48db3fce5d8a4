#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Color.h"
#include "Platform/UI/LayoutRect.h"

namespace GravenfoldGames {

/// Where text sits in its rectangle, as a share of the room left over. Each line is aligned by itself.
namespace Align {
inline constexpr Vec2 TopLeft{0.0f, 1.0f};
inline constexpr Vec2 Top{0.5f, 1.0f};
inline constexpr Vec2 TopRight{1.0f, 1.0f};
inline constexpr Vec2 Left{0.0f, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1.0f, 0.5f};
inline constexpr Vec2 BottomLeft{0.0f, 0.0f};
inline constexpr Vec2 Bottom{0.5f, 0.0f};
inline constexpr Vec2 BottomRight{1.0f, 0.0f};
}  // namespace Align

/// Text in a rectangle. It is neither wrapped nor cut off at the edges.
class Label final : public Component {
public:
    using Required = LayoutRect;

    struct Settings {
        std::string text{};  ///< UTF-8; '\n' begins a new line
        float size = 18.0f;  ///< canvas units to the em
        Color color{};
        Vec2 alignment = Align::Center;
        bool bold = false;
        bool shadow = false;        ///< a dark edge, for text that stands against the world
        float lineSpacing = 1.25f;  ///< ems from one line to the next
    };

    explicit Label(Settings authored) : settings(std::move(authored)) {}

    /// All that it takes to draw it, as it stands now.
    const Settings& Look() const { return settings; }

    const std::string& Text() const { return settings.text; }
    void SetText(std::string_view text) { settings.text = text; }

    /// Shows a whole number without allocating. The format's zeros are the fewest digits to show, so 7 is "7" with
    /// "{0:0}" and "007" with "{0:000}". Any other kind of format throws.
    void SetNumber(std::string_view format, int number);

    Color Tint() const { return settings.color; }
    void SetTint(const Color& color) { settings.color = color; }

private:
    friend Insider;

    Settings settings;
};

}  // namespace GravenfoldGames
