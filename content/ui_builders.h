// Small builders for user-interface content: canvases, panels, images and labels laid out
// on the 1280 x 720 design canvas.
#pragma once

#include <functional>
#include <string>

#include "platform/ui.h"

namespace content {

// A screen canvas scaled from the design size, fitted to the screen by its narrower side.
platform::GameObject& AddCanvas(platform::Scene& scene, const std::string& name, int sortingOrder,
                                platform::Transform* parent = nullptr);
// A rectangle anchored at anchor (0..1 of the parent), offset by position, of the given size.
platform::GameObject& AddRect(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                              platform::Vec2 position, platform::Vec2 size);
platform::Image& AddImage(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                          platform::Vec2 position, platform::Vec2 size, platform::Color color);
platform::Text& AddText(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                        platform::Vec2 position, platform::Vec2 size, const std::string& text, int fontSize);

// A control: a coloured rectangle with a centred label, running onTap when tapped.
platform::GameObject& AddControl(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                                 platform::Vec2 position, platform::Vec2 size, platform::Color color,
                                 const std::string& label, int fontSize, std::function<void()> onTap);

}  // namespace content
