/*
 * Creates the child objects from which the screens are built, each with its layout rectangle added
 * before any image or label.
 */
#include "Sample/Screens/Elements.h"

#include "Platform/Base/Rotation.h"

namespace GravenfoldGames::ZAVT::Sample {

SceneObject& AddElement(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& element = parent.CreateChild(std::move(name));
    element.Add<LayoutRect>(place);
    return element;
}

Image& AddImage(SceneObject& parent, const Place& place, Image::Settings look) {
    return AddElement(parent, "Image", place).Add<Image>(std::move(look));
}

Label& AddLabel(SceneObject& parent, const Place& place, Label::Settings look) {
    // Replaces any alignment the caller set: a label pinned by its right side is right-aligned,
    // and so grows leftward as its text gets longer.
    look.alignment = place.pivot;
    return AddElement(parent, "Label", place).Add<Label>(std::move(look));
}

Image& AddIcon(SceneObject& parent, const Place& place, const char* art, Color color, float turnDeg) {
    Image& icon = AddImage(parent, place, {.color = color, .sprite = art});
    icon.Object().SetLocalRotation(Euler(0.0f, 0.0f, turnDeg));
    return icon;
}

}  // namespace GravenfoldGames::ZAVT::Sample
