// Small builders for user-interface content: canvases, panels, images and labels laid out
// on the 1280 x 720 design canvas.
#pragma once

#include <functional>
#include <string>

#include "platform/ui.h"

namespace content {

// The UI's one look: navy panels with rounded corners over a soft shadow, bright raised buttons
// with rounded corners, icons drawn in code. Sizes are design units at 720 of screen height.
inline constexpr platform::Color kPanelColor{0.122f, 0.231f, 0.341f, 0.9f};
inline constexpr platform::Color kGoldColor{1.0f, 0.784f, 0.239f, 1};
inline constexpr platform::Color kScrewColor{0.788f, 0.824f, 0.855f, 1};
inline constexpr platform::Color kVideoIconColor{0.94f, 0.32f, 0.31f, 1};
inline constexpr float kPanelRadius = 16;
inline constexpr float kControlRadius = 14;

inline constexpr float kDesignWidth = 1280;
inline constexpr float kDesignHeight = 720;
// What the HUD's pieces need across: counters at the left, the day label, the settings button.
inline constexpr float kHudWidth = 880;

// A screen canvas scaled from the design height, or on narrow screens from contentWidth: the
// width its pieces need side by side. A canvas whose pieces need less than the whole design width
// stays bigger on an upright phone.
platform::GameObject& AddCanvas(platform::Scene& scene, const std::string& name, int sortingOrder,
                                platform::Transform* parent = nullptr, float contentWidth = kDesignWidth);
// Design units across an upright screen (taller than wide): every canvas fits this width there,
// and its pieces re-flow into it (see Upright).
inline constexpr float kUprightWidth = 660;

// A rectangle anchored at anchor (0..1 of the parent), offset by position, of the given size.
platform::GameObject& AddRect(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                              platform::Vec2 position, platform::Vec2 size);
platform::Image& AddImage(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                          platform::Vec2 position, platform::Vec2 size, platform::Color color);
platform::Text& AddText(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                        platform::Vec2 position, platform::Vec2 size, const std::string& text, int fontSize);

// On an upright screen, object takes this placement instead of the one it has (its canvas's
// UprightLayout switches between the two as the screen turns).
void Upright(platform::GameObject& object, platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size);
// Makes object fill its parent, grown by extra.
void Stretch(platform::GameObject& object, platform::Vec2 extra = {0, 0});

// A rounded panel over a soft shadow.
platform::Image& AddPanel(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                          platform::Vec2 position, platform::Vec2 size, platform::Color color);
// An icon drawn in code, taking no taps.
platform::Image& AddIcon(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                         platform::Vec2 position, float size, platform::Image::Shape shape, platform::Color color);
// Puts an icon at the left end of a control (or cover) of the given size and moves its label over;
// on a control that has one already (from its label), changes that icon.
void AddLeadingIcon(platform::GameObject& control, platform::Vec2 size, platform::Image::Shape shape,
                    platform::Color color);

// A control: a raised rounded button with a centred label, running onTap when tapped. A label
// naming a common action (BUY, TAKE, NEXT, RESUME, ON, OFF) brings its icon at the left end.
struct Control {
  std::string name;  // the object's name, which `tap NAME` reaches
  platform::Vec2 anchor{0.5f, 0.5f};
  platform::Vec2 position{0, 0};
  platform::Vec2 size{0, 0};
  platform::Color color{1, 1, 1, 1};
  std::string label{};  // none on a control that draws its own sign
  int fontSize = 36;
  std::function<void()> onTap;
};
platform::GameObject& AddControl(platform::GameObject& parent, Control control);

}  // namespace content
