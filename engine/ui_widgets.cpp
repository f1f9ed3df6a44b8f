/*
 * Holds the small behaviours of the UI components: rectangle queries passed on to the layout code,
 * slider values, row arrangement and a button's target graphic. Each slider setter goes through
 * Apply, which keeps the value within its limits and the fill image in step with it. Arrange reads
 * the children as they are when called, so it has to be called again after a child's size or
 * active state changes.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui_layout.h"
#include "platform/ui.h"

namespace platform {

Vec2 RectTransform::anchoredPosition() const {
  const Vec3& local = transform().localPosition();
  return Vec2(local.x, local.y);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  transform().SetLocalPosition(Vec3(position, transform().localPosition().z));
}

Rect RectTransform::rect() const { return FrameOf(gameObject()).local; }

Rect RectTransform::WorldRect() const { return FrameOf(gameObject()).WorldRect(); }

Rect Graphic::WorldRect() const { return FrameOf(gameObject()).WorldRect(); }

Canvas* Graphic::canvas() const { return CanvasAbove(gameObject()); }

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Slider::SetMinValue(float min) {
  minValue_ = min;
  Apply(value_);
}

void Slider::SetMaxValue(float max) {
  maxValue_ = max;
  Apply(value_);
}

void Slider::SetValue(float value) { Apply(value); }

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Apply(value_);
}

float Slider::normalizedValue() const {
  // An empty or reversed range gives 0 and avoids a division by zero.
  return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::OnEnable() { Apply(value_); }

void Slider::Apply(float value) {
  // Rounding comes before the limits, as rounding afterwards could leave the range: with a maximum
  // of 4.5, 4.5 would become 5.
  if (wholeNumbers_) value = std::round(value);
  // Not std::clamp: a minimum above the maximum must not be undefined, the minimum wins.
  value_ = std::max(minValue_, std::min(value, maxValue_));
  if (Image* fill = fillImage.get()) fill->SetFillAmount(normalizedValue());
}

void LayoutRow::Arrange() {
  float left = 0;
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    GameObject& child = transform().GetChild(i).gameObject;
    auto* rect = child.activeSelf() ? child.GetComponent<RectTransform>() : nullptr;
    if (!rect) continue;
    // Anchored at the row's left edge, half way up, so the row's height does not matter.
    rect->anchorMin = rect->anchorMax = Vec2(0, 0.5f);
    const Vec2 size = rect->sizeDelta;
    // The pivot is placed so that the child's left edge falls on left. Two children 100 wide with
    // pivot 0.5 and spacing 10 land at x = 50 and 160; a pivot at the top of a child 40 high sits
    // 20 above the middle.
    const Vec2 placed(left + rect->pivot.x * size.x, (rect->pivot.y - 0.5f) * size.y);
    if (rect->anchoredPosition() != placed) rect->SetAnchoredPosition(placed);
    left += size.x + spacing;
  }
}

Graphic* Button::target() const {
  if (Graphic* graphic = targetGraphic.get()) return graphic;
  return gameObject().GetComponent<Graphic>();
}

}  // namespace platform
