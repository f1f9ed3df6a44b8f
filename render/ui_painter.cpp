/*
 * Walks the UI's draw items in order and turns the images and texts among them into calls on the
 * draw list. PressedGraphics scans all items before anything is painted, because a button's target
 * may come earlier in the order than the graphic that leads to the button. Each rectangle is then
 * brought from canvas units to pixels by its own canvas's scale factor. PaintImage picks the call
 * for an image by its shape, while texts go straight to AddText. PaintUi only appends; it does not
 * clear the list.
 */
#include "render/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "render/confetti_painter.h"

namespace render {
namespace {

using platform::Graphic;
using platform::Rect;
using platform::Vec2;

Rect ToPixels(const Rect& canvasRect, float scale) { return {canvasRect.min * scale, canvasRect.max * scale}; }

// The graphics that show a held button: each held button's target, found from the buttons
// on the drawn graphics' objects and their parents.
std::unordered_set<const Graphic*> PressedGraphics(const std::vector<platform::UiSystem::DrawItem>& items) {
  std::unordered_set<const Graphic*> pressed;
  std::unordered_set<const platform::GameObject*> seen;
  for (const auto& item : items) {
    for (const platform::Transform* t = &item.graphic->transform(); t; t = t->parent()) {
      // An object seen before had its parents walked then too, so the climb can stop, and each
      // object's buttons are looked at once.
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

UiShape IconShape(platform::Image::Shape shape) {
  switch (shape) {
    case platform::Image::Shape::Coin:
      return UiShape::Coin;
    case platform::Image::Shape::Screw:
      return UiShape::Screw;
    case platform::Image::Shape::Video:
      return UiShape::Video;
    case platform::Image::Shape::Gear:
      return UiShape::Gear;
    case platform::Image::Shape::Lock:
      return UiShape::Lock;
    case platform::Image::Shape::Play:
      return UiShape::Play;
    case platform::Image::Shape::Arrow:
      return UiShape::Arrow;
    case platform::Image::Shape::Check:
      return UiShape::Check;
    case platform::Image::Shape::Cross:
      return UiShape::Cross;
    case platform::Image::Shape::Rays:
      return UiShape::Rays;
    case platform::Image::Shape::Cleaner:
      return UiShape::Cleaner;
    case platform::Image::Shape::Bolt:
      return UiShape::Bolt;
    case platform::Image::Shape::Target:
      return UiShape::Target;
    case platform::Image::Shape::Bag:
      return UiShape::Bag;
    // PaintImage does not ask for these. Listing them in place of a default lets a compiler warn
    // when a new shape is not handled here.
    case platform::Image::Shape::Rectangle:
    case platform::Image::Shape::Button:
    case platform::Image::Shape::Confetti:
      break;
  }
  return UiShape::RoundedRect;
}

// A shadow's reach and darkness follow its panel's corner, so small pieces get a small one.
void PaintShadow(const Rect& box, float radius, float scale, float alpha, UiDrawList& out) {
  // A radius of 20 blurs over 15 pixels; radii of 4 and under all get 3.
  const float blur = std::max(4.0f, radius) * 0.75f;
  // y grows upward, so the offset is negative; it is at least 2 pixels however small the canvas
  // scale.
  const Vec2 drop(0, -std::max(2.0f, 4.0f * scale));
  out.AddShadow({box.min + drop, box.max + drop}, radius, blur, {0.02f, 0.06f, 0.1f, 0.45f * alpha});
}

void PaintImage(const platform::Image& image, const Rect& box, float scale, platform::Color color, UiDrawList& out) {
  using Shape = platform::Image::Shape;
  if (image.shape == Shape::Confetti) return PaintConfetti(box, image.fillAmount(), scale, color.a, out);
  if (image.shape == Shape::Rays) return out.AddRays(box, color);
  if (image.shape != Shape::Rectangle && image.shape != Shape::Button)
    return out.AddIcon(box, IconShape(image.shape), color);
  // The radius follows the object's vertical scale, and the absolute value keeps it positive for a
  // flipped object. 16 units at canvas scale 1.5 and object scale 0.5 give 12 pixels.
  const float radius = image.cornerRadius * scale * std::abs(image.transform().lossyScale().y);
  // Added before the panel so that it lies beneath, and cast by the whole box even when the image
  // is partly filled.
  if (image.dropShadow) PaintShadow(box, radius, scale, color.a, out);
  const UiShape look = image.shape == Shape::Button ? UiShape::Button : UiShape::RoundedRect;
  // A radial fill is a plain fan: the corner radius and the button look do not apply to it.
  if (image.type == platform::Image::Type::Filled && image.fillMethod == platform::Image::FillMethod::Radial360)
    return out.AddRadialFill(box, image.fillAmount(), color);
  const Rect part = image.type == platform::Image::Type::Filled ? FilledPart(image, box) : box;
  if (radius <= 0 && look == UiShape::RoundedRect) return out.AddRect(part, color);
  out.AddRoundedRect(part, radius, color, look);
}

}  // namespace

void PaintUi(const platform::UiSystem& ui, UiDrawList& out) {
  const auto items = ui.DrawOrder();
  const auto pressed = PressedGraphics(items);
  for (const auto& item : items) {
    const float scale = item.canvas->scaleFactor();
    const Rect box = ToPixels(item.graphic->WorldRect(), scale);
    // A copy, so the shading below does not reach the graphic itself.
    platform::Color color = item.graphic->color;
    // A see-through graphic (the full-pump flash at rest) would still cost its every pixel.
    if (color.a <= 0) continue;
    if (pressed.count(item.graphic)) {
      color.r *= kPressedShade;
      color.g *= kPressedShade;
      color.b *= kPressedShade;
    }
    if (const auto* image = platform::ComponentCast<platform::Image>(item.graphic)) {
      PaintImage(*image, box, scale, color, out);
    } else if (const auto* text = platform::ComponentCast<platform::Text>(item.graphic)) {
      // Texts grow and shrink with their rectangle, as scale animations expect.
      const float size = static_cast<float>(text->fontSize) * scale * text->transform().lossyScale().y;
      // Chosen from the unscaled font size, so a text does not change face halfway through a scale
      // animation.
      const FontFace face = text->fontSize >= kDisplayFaceMinFontSize ? FontFace::Display : FontFace::Body;
      out.AddText(text->text, {size, color, text->alignment, face}, box);
    }
  }
}

}  // namespace render
