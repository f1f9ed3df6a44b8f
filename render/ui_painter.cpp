#include "render/ui_painter.h"

#include <unordered_set>

namespace render {
namespace {

using platform::Graphic;
using platform::Rect;

Rect ToPixels(const Rect& canvasRect, float scale) { return {canvasRect.min * scale, canvasRect.max * scale}; }

// The graphics that show a held button: each held button's target, found from the buttons
// on the drawn graphics' objects and their parents.
std::unordered_set<const Graphic*> PressedGraphics(const std::vector<platform::UiSystem::DrawItem>& items) {
  std::unordered_set<const Graphic*> pressed;
  std::unordered_set<const platform::GameObject*> seen;
  for (const auto& item : items) {
    for (const platform::Transform* t = &item.graphic->transform(); t; t = t->parent()) {
      if (!seen.insert(&t->gameObject).second) break;
      for (const platform::Button* button : t->gameObject.GetComponents<platform::Button>())
        if (button->pressed() && button->target()) pressed.insert(button->target());
    }
  }
  return pressed;
}

Rect FilledPart(const platform::Image& image, const Rect& box) {
  Rect part = box;
  if (image.fillMethod == platform::Image::FillMethod::Horizontal)
    part.max.x = box.min.x + box.width() * image.fillAmount();
  else
    part.max.y = box.min.y + box.height() * image.fillAmount();
  return part;
}

void PaintImage(const platform::Image& image, const Rect& box, platform::Color color, UiDrawList& out) {
  if (image.type != platform::Image::Type::Filled) return out.AddRect(box, color);
  if (image.fillMethod == platform::Image::FillMethod::Radial360)
    return out.AddRadialFill(box, image.fillAmount(), color);
  out.AddRect(FilledPart(image, box), color);
}

}  // namespace

void PaintUi(const platform::UiSystem& ui, UiDrawList& out) {
  const auto items = ui.DrawOrder();
  const auto pressed = PressedGraphics(items);
  for (const auto& item : items) {
    const float scale = item.canvas->scaleFactor();
    const Rect box = ToPixels(item.graphic->WorldRect(), scale);
    platform::Color color = item.graphic->color;
    if (pressed.count(item.graphic)) {
      color.r *= kPressedShade;
      color.g *= kPressedShade;
      color.b *= kPressedShade;
    }
    if (const auto* image = dynamic_cast<const platform::Image*>(item.graphic)) {
      PaintImage(*image, box, color, out);
    } else if (const auto* text = dynamic_cast<const platform::Text*>(item.graphic)) {
      // Texts grow and shrink with their rectangle, as scale animations expect.
      const float size = static_cast<float>(text->fontSize) * scale * text->transform().lossyScale().y;
      out.AddText(text->text, {size, color, text->alignment}, box);
    }
  }
}

}  // namespace render
