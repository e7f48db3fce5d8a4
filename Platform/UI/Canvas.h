#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Placement.h"

namespace GravenfoldGames {

/// The root of a tree of UI elements. It covers the screen, and scales its units so that the reference size just fits:
/// a screen of another shape gives more room along one side, never less. Canvases do not nest.
class Canvas final : public Component {
public:
    static constexpr bool OnePerObject = true;

    struct Settings {
        Vec2 referenceSize{1280.0f, 720.0f};  ///< canvas units
    };

    explicit Canvas(Settings authored) : settings(authored) {}

    /// The screen in canvas units, from its bottom left corner.
    Placement WholeScreen() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Settings settings;
};

}  // namespace GravenfoldGames
