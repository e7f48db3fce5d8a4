#pragma once

#include "Platform/UI/LayoutRect.h"

namespace GravenfoldGames {

class PointerRouter;

/// A component that answers to the mouse and to fingers on its object's rectangle, whether or not anything is painted
/// there. Every enabled listener on the frontmost such object hears the same, and nothing is passed on to its parent.
///
/// One pointer at a time presses an object, and stays with it wherever it is dragged. A listener that is disabled hears
/// nothing, not even the end of a press, so it should come to rest by itself. Positions are in screen pixels.
class PointerListener : public Component {
public:
    using Required = LayoutRect;

protected:
    /// The first pointer has come over it.
    virtual void OnPointerEnter(Vec2) {}

    /// The last pointer has left it.
    virtual void OnPointerExit(Vec2) {}

    virtual void OnPointerDown(Vec2) {}
    virtual void OnPointerDrag(Vec2) {}

    /// Also when the pointer is lost, with its device or the focus.
    virtual void OnPointerUp(Vec2) {}

    /// After `OnPointerUp`, if the pointer was released over the object that it pressed.
    virtual void OnPointerClick(Vec2) {}

private:
    friend PointerRouter;
};

}  // namespace GravenfoldGames
