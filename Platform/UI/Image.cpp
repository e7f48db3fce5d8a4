/*
 * Cuts a rectangle down to the share set by the fill amount, keeping it against the side the fill
 * starts from.
 */
#include "Platform/UI/Image.h"

namespace GravenfoldGames {

Rect Image::FilledPart(const Rect& bounds) const {
    const Vec2 filled = bounds.Size() * settings.fillAmount;
    switch (settings.fill) {
        case ImageFill::FromLeft: return {bounds.x, bounds.y, filled.x, bounds.height};
        // Starting this far in keeps the right edge in place: 10 to 110 at 0.25 begins at 85.
        case ImageFill::FromRight: return {bounds.Max().x - filled.x, bounds.y, filled.x, bounds.height};
        case ImageFill::FromBottom: return {bounds.x, bounds.y, bounds.width, filled.y};
        case ImageFill::FromTop: return {bounds.x, bounds.Max().y - filled.y, bounds.width, filled.y};
        default: return bounds;
    }
}

}  // namespace GravenfoldGames
