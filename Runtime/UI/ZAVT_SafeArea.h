#pragma once

#include "Platform/UI/LayoutRect.h"

namespace GravenfoldGames::ZAVT::UI {

/// Fits its rectangle to the part of the screen that no notch, rounded corner or system bar covers. Its parent must
/// fill the screen.
class ZAVT_SafeArea final : public Component {
public:
    static constexpr bool OnePerObject = true;
    using Required = LayoutRect;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Apply();

    Ref<LayoutRect> rt;
    Rect lastSafeArea;  ///< pixels
    int lastWidth = 0;
    int lastHeight = 0;
};

}  // namespace GravenfoldGames::ZAVT::UI
