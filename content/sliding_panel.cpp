/*
 * Builds the common pieces of the sliding panels: their shared canvas, a holder for each panel,
 * and tappable buttons.
 */
#include "content/sliding_panel.h"

#include "content/panel_at_rest.h"
#include "content/ui_builders.h"

namespace content {

platform::GameObject& PanelsCanvas(platform::Scene& scene) {
  constexpr const char* kName = "Panels";
  // Looked up by name, so later panels join the canvas the first one made. Another object named
  // "Panels" would be taken for it.
  if (platform::GameObject* existing = scene.Find(kName)) return *existing;
  return AddCanvas(scene, kName, 5);
}

platform::GameObject& AddSlidingHolder(platform::GameObject& canvas, const std::string& name) {
  platform::GameObject& holder = canvas.scene()->CreateObject(name, &canvas.transform);
  auto& rect = holder.AddComponent<platform::RectTransform>();
  // Anchors at opposite corners tie the holder to the whole canvas, whatever its size.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  holder.AddComponent<PanelAtRest>();
  return holder;
}

platform::GameObject& AddButton(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                                platform::Vec2 position, platform::Vec2 size, platform::Color color,
                                const std::string& label, int fontSize, std::function<void()> onTap) {
  platform::Image& back = AddImage(parent, name, anchor, position, size, color);
  AddText(back.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, size, label, fontSize).color = kWhite;
  // The label's box has the button's own size, so the text is centred on it. The callback is moved
  // into the click list, to which more handlers can be added.
  back.gameObject().AddComponent<platform::Button>().onClick.push_back(std::move(onTap));
  return back.gameObject();
}

}  // namespace content
