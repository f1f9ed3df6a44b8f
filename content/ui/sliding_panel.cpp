/*
 * Supplies the shared canvas, found by name so that repeated calls add no second one, and the
 * screen-filling holders, whose PanelAtRest moves them away after the first layout.
 */
#include "content/ui/sliding_panel.h"

#include "content/ui/panel_at_rest.h"
#include "content/ui/ui_builders.h"

namespace content {

platform::GameObject& PanelsCanvas(platform::Scene& scene) {
  constexpr const char* kName = "Panels";
  if (platform::GameObject* existing = scene.Find(kName)) return *existing;
  return AddCanvas(scene, kName, 5, nullptr, 1040);
}

platform::GameObject& AddSlidingHolder(platform::GameObject& canvas, const std::string& name) {
  platform::GameObject& holder = canvas.scene()->CreateObject(name, &canvas.transform);
  auto& rect = holder.AddComponent<platform::RectTransform>();
  // Anchored to opposite corners, the holder follows its canvas at any screen shape.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  holder.AddComponent<PanelAtRest>();
  return holder;
}

}  // namespace content
