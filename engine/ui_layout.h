// Where a UI object's rectangle lies: its pivot in canvas coordinates, the scale it is drawn
// at and its own rectangle about the pivot, worked out from its RectTransform and its parents'.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace platform {

struct UiFrame {
  Vec2 origin{0, 0};  // the pivot, in canvas coordinates
  Vec2 scale{1, 1};   // canvas units per unit of the object's own rectangle
  Rect local;         // in the object's own units, relative to its pivot

  Rect WorldRect() const;
};

// A canvas object gives the canvas rectangle; anything else is placed in its parent's frame.
UiFrame FrameOf(const GameObject& object);
// The nearest switched-on canvas at or above the object, or null.
Canvas* CanvasAbove(const GameObject& object);

}  // namespace platform
