#pragma once

#include "Platform/Base/Event.h"
#include "Platform/UI/PointerListener.h"

namespace GravenfoldGames {

/// A number that is set by pressing or dragging along its track, from the minimum at the left edge to the maximum at
/// the right. The value always lies within the range. A slider that reaches beyond the ends of its track answers over
/// the whole of a handle that stands at either end.
class Slider final : public PointerListener {
public:
    static constexpr bool OnePerObject = true;

    struct Settings {
        float minimum = 0.0f;
        float maximum = 1.0f;
        bool wholeNumbers = false;  ///< halves go to the even neighbour
        float value = 0.0f;

        Ref<LayoutRect> track{};  ///< within the slider's rectangle; the slider's own rectangle when not set

        // Each lies below a rectangle as wide as the track, which moves their anchors along x and nothing else.
        Ref<LayoutRect> fill{};    ///< stretched from the left edge to the value; give it a width of 0
        Ref<LayoutRect> handle{};  ///< pinned at the value
    };

    explicit Slider(Settings authored);

    float Value() const { return settings.value; }
    void SetValue(float value);
    void SetValueWithoutNotice(float value);

    // A value that a new rule has to move raises the event like any other change.
    void SetRange(float minimum, float maximum);
    void SetWholeNumbers(bool on);

    EventOf<Slider, float> OnValueChanged;

private:
    void OnEnable() override { PlaceParts(); }
    void OnPointerDown(Vec2 pixel) override { OnPointerDrag(pixel); }
    void OnPointerDrag(Vec2 pixel) override;

    float Allowed(float value) const;
    void PlaceParts() const;

    Settings settings;
};

}  // namespace GravenfoldGames
