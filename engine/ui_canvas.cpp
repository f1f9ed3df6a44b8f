#include <algorithm>
#include <cmath>

#include "engine/ui_system.h"
#include "engine/world.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace platform {
namespace {

Vec2 ScreenSize() {
  return Vec2(static_cast<float>(std::max(Screen::Width(), 1)), static_cast<float>(std::max(Screen::Height(), 1)));
}

}  // namespace

float CanvasFit::ScaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const Vec2 screen = ScreenSize();
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending the logarithms keeps the scale between the two ratios in the way a player sees
  // it: doubling the width and halving the height cancel out at match 0.5.
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::scaleFactor() const {
  const auto* scaler = gameObject().GetComponent<CanvasFit>();
  return scaler ? scaler->ScaleFactor() : 1.0f;
}

Rect Canvas::rect() const { return Rect{Vec2(0, 0), ScreenSize() / scaleFactor()}; }

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
  const float scale = scaleFactor();
  return Vec2(screenPoint.x / scale, (ScreenSize().y - screenPoint.y) / scale);
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
  const float scale = scaleFactor();
  return Vec2(canvasPoint.x * scale, ScreenSize().y - canvasPoint.y * scale);
}

void Canvas::OnEnable() { World::Current().ui().AddCanvas(*this); }
void Canvas::OnDisable() { World::Current().ui().RemoveCanvas(*this); }
void Canvas::OnDestroy() { World::Current().ui().RemoveCanvas(*this); }

}  // namespace platform
