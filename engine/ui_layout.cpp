/*
 * Works out where a UI object lies by climbing its parents to a canvas, then applying anchors,
 * size, offset and scale on the way back down. FrameOf does this by recursion and stores nothing,
 * so each call reflects the transforms as they are now and costs one step per ancestor.
 */
#include "engine/ui_layout.h"

namespace platform {
namespace {

// What an object without a RectTransform is laid out as: filling its parent.
struct Placement {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 sizeDelta{0, 0};
  Vec2 pivot{0.5f, 0.5f};
};

Placement PlacementOf(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return {};
  return {rect->anchorMin, rect->anchorMax, rect->sizeDelta, rect->pivot};
}

UiFrame CanvasFrame(const Canvas& canvas) {
  const Vec2 size = canvas.rect().size();
  return {size * 0.5f, Vec2(1, 1), Rect{-size * 0.5f, size * 0.5f}};
}

}  // namespace

Rect UiFrame::WorldRect() const {
  const Vec2 a = origin + scale * local.min;
  const Vec2 b = origin + scale * local.max;
  // A negative scale mirrors the rectangle; its corners swap.
  return Rect{glm::min(a, b), glm::max(a, b)};
}

UiFrame FrameOf(const GameObject& object) {
  if (const auto* canvas = object.GetComponent<Canvas>()) return CanvasFrame(*canvas);
  const Transform* parent = object.transform.parent();
  const UiFrame outer = parent ? FrameOf(parent->gameObject) : UiFrame{};
  const Placement p = PlacementOf(object);
  const Vec2 parentSize = outer.local.size();
  const Vec2 anchorLow = outer.local.min + p.anchorMin * parentSize;
  const Vec2 anchorHigh = outer.local.min + p.anchorMax * parentSize;
  // sizeDelta is added to the span between the anchors. In a parent 200 wide, anchors 0 and 1 with
  // a sizeDelta of -20 give 180, which a pivot of 0.5 lays out as -90 to 90.
  const Vec2 size = anchorHigh - anchorLow + p.sizeDelta;
  const Vec2 reference = anchorLow + (anchorHigh - anchorLow) * p.pivot;
  const Vec3& local = object.transform.localPosition();
  const Vec3& localScale = object.transform.localScale();
  UiFrame frame;
  // The local position is an offset in the parent's units, so the parent's scale applies to it and
  // the object's own does not.
  frame.origin = outer.origin + outer.scale * (reference + Vec2(local.x, local.y));
  frame.scale = outer.scale * Vec2(localScale.x, localScale.y);
  frame.local = Rect{-p.pivot * size, (Vec2(1, 1) - p.pivot) * size};
  return frame;
}

Canvas* CanvasAbove(const GameObject& object) {
  for (const Transform* t = &object.transform; t; t = t->parent())
    if (auto* canvas = t->gameObject.GetComponent<Canvas>(); canvas && canvas->enabled()) return canvas;
  return nullptr;
}

}  // namespace platform
