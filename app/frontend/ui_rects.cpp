/*
 * Lists what is visible as boxes in screen pixels, in the UI's draw order, with the ad's two parts
 * last while a video shows. A graphic gives at most one entry, and none if it is see-through, an
 * empty text or wholly off the screen.
 */
#include "app/frontend/ui_rects.h"

#include <algorithm>

#include "platform/scene.h"

namespace app {

std::vector<UiRect> ShownUiRects(const platform::UiSystem& ui, const AdOverlay& ad, int width, int height) {
  std::vector<UiRect> rects;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const std::vector<std::string> reachable = ui.ReachableButtons();
  for (const auto& item : ui.DrawOrder()) {
    const platform::Graphic& graphic = *item.graphic;
    const platform::GameObject& object = graphic.gameObject();
    // A see-through graphic (a flash at rest) shows nothing.
    if (graphic.color.a <= 0.01f) continue;
    const auto* text = platform::ComponentCast<platform::Text>(&graphic);
    if (text && text->text.empty()) continue;
    const float scale = item.canvas->scaleFactor();
    const platform::Rect r = graphic.WorldRect();
    // Scales canvas units to pixels and turns y over: with scale 2 and height 1440, y 100 to 150
    // becomes 1140 to 1240.
    const platform::Rect box{{r.min.x * scale, h - r.max.y * scale}, {r.max.x * scale, h - r.min.y * scale}};
    // Nothing of it on the screen: a closed panel resting below it.
    if (box.width() <= 0 || box.height() <= 0 || box.max.x <= 0 || box.max.y <= 0 || box.min.x >= w || box.min.y >= h)
      continue;
    // Climbs to the canvas's direct child; a chain that never meets this canvas ends at its root
    // instead of running into null.
    const platform::Transform* top = &object.transform;
    const platform::Transform* canvasTransform = &item.canvas->transform();
    while (top->parent() && top->parent() != canvasTransform) top = top->parent();
    UiRect rect{object.name, "image", item.canvas->gameObject().name, top->gameObject.name, box};
    if (text) {
      rect.kind = "text";
      rect.fontPixels = static_cast<float>(text->fontSize) * scale;
    }
    // Only the graphic a button names as its target counts as the control. This runs after the
    // text case, so a text used as target keeps its fontPixels.
    if (const auto* button = object.GetComponent<platform::Button>(); button && button->target() == &graphic) {
      rect.kind = "control";
      rect.reachable = std::find(reachable.begin(), reachable.end(), object.name) != reachable.end();
    }
    rects.push_back(std::move(rect));
  }
  if (ad.showing()) {
    rects.push_back({"AdCard", "image", "Ad", "AdCard", AdOverlay::Card(width, height)});
    rects.push_back({"AdClose", "control", "Ad", "AdClose", AdOverlay::CloseControl(width, height), 0, true});
  }
  return rects;
}

}  // namespace app
