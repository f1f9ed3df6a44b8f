/*
 * Creates the canvases, rectangles, images, labels and buttons from which the interface is put
 * together. AddRect is the base of the visible pieces: AddImage and AddText call it, and AddPanel,
 * AddIcon and AddControl build on those. Positions passed to the builders describe the wide
 * layout; Upright registers a second placement with the UprightLayout that AddCanvas put on the
 * canvas. For that reason a piece must already hang under such a canvas when Upright is called.
 */
#include "content/ui/ui_builders.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "helpers/ScalerUI.h"
#include "helpers/UprightLayout.h"

namespace content {
namespace {

struct ControlIcon {
  platform::Image::Shape shape;
  platform::Color color;
};

// The icon a control's label calls for, so every control built with AddControl carries the same
// sign for the same action. Labels too long to share their control with an icon have none.
std::optional<ControlIcon> IconForLabel(const std::string& label) {
  using Shape = platform::Image::Shape;
  constexpr platform::Color kWhite{1, 1, 1, 1};
  static const std::pair<const char*, ControlIcon> kIcons[] = {
      {"BUY", {Shape::Coin, kGoldColor}}, {"TAKE", {Shape::Coin, kGoldColor}}, {"NEXT", {Shape::Arrow, kWhite}},
      {"RESUME", {Shape::Play, kWhite}},  {"ON", {Shape::Check, kWhite}},      {"OFF", {Shape::Cross, kWhite}},
  };
  // The whole label must match, capitals included: BUY finds the coin, while a longer label
  // containing BUY finds nothing.
  for (const auto& [text, icon] : kIcons)
    if (label == text) return icon;
  return std::nullopt;
}

}  // namespace

// The content width goes to three components: the fit's reference resolution, ScalerUI and the
// wide side of UprightLayout. Keep them equal, or the parts would fit the layout to different
// widths.
platform::GameObject& AddCanvas(platform::Scene& scene, const std::string& name, int sortingOrder,
                                platform::Transform* parent, float contentWidth) {
  platform::GameObject& object = scene.CreateObject(name, parent);
  // Switched off while it is put together, so the fitting wakes with its width set.
  object.SetActive(false);
  object.AddComponent<platform::RectTransform>();
  object.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
  auto& scaler = object.AddComponent<platform::CanvasFit>();
  scaler.referenceResolution = {contentWidth, kDesignHeight};
  scaler.matchWidthOrHeight = 1;
  // Fits the layout to the screen's narrower side, from 4:3 to 21:9 and upright phones.
  object.AddComponent<ScalerUI>().baseWidth = contentWidth;
  auto& upright = object.AddComponent<UprightLayout>();
  upright.wideWidth = contentWidth;
  upright.uprightWidth = kUprightWidth;
  object.SetActive(true);
  return object;
}

platform::GameObject& AddRect(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                              platform::Vec2 position, platform::Vec2 size) {
  platform::GameObject& object = parent.scene()->CreateObject(name, &parent.transform);
  auto& rect = object.AddComponent<platform::RectTransform>();
  // Equal anchors make a single point, so sizeDelta is the full size and the position is measured
  // from that point.
  rect.anchorMin = anchor;
  rect.anchorMax = anchor;
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(position);
  return object;
}

// Walks up from the object itself to the nearest UprightLayout and registers the placement there.
// If no ancestor has one, nothing is recorded and the wide placement stays. The object needs a
// RectTransform.
void Upright(platform::GameObject& object, platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size) {
  for (platform::Transform* t = &object.transform; t; t = t->parent()) {
    if (auto* layout = t->gameObject.GetComponent<UprightLayout>()) {
      layout->Add(*object.GetComponent<platform::RectTransform>(), {anchor, position, size});
      return;
    }
  }
}

// With the anchors at the parent's corners, sizeDelta is the difference from the parent's size: an
// extra of {-16, -8} leaves the object 16 narrower and 8 lower than its parent. Any earlier size
// and position are overwritten.
void Stretch(platform::GameObject& object, platform::Vec2 extra) {
  auto& rect = *object.GetComponent<platform::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = extra;
  rect.SetAnchoredPosition({0, 0});
}

platform::Image& AddImage(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                          platform::Vec2 position, platform::Vec2 size, platform::Color color) {
  auto& image = AddRect(parent, name, anchor, position, size).AddComponent<platform::Image>();
  image.color = color;
  return image;
}

platform::Text& AddText(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                        platform::Vec2 position, platform::Vec2 size, const std::string& text, int fontSize) {
  auto& label = AddRect(parent, name, anchor, position, size).AddComponent<platform::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = platform::Text::Alignment::MiddleCenter;
  // Labels let taps through, so a tap on a button's words still reaches the button.
  label.raycastTarget = false;
  return label;
}

platform::Image& AddPanel(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                          platform::Vec2 position, platform::Vec2 size, platform::Color color) {
  platform::Image& panel = AddImage(parent, name, anchor, position, size, color);
  panel.cornerRadius = kPanelRadius;
  panel.dropShadow = true;
  return panel;
}

platform::Image& AddIcon(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                         platform::Vec2 position, float size, platform::Image::Shape shape, platform::Color color) {
  platform::Image& icon = AddImage(parent, name, anchor, position, {size, size}, color);
  icon.shape = shape;
  icon.raycastTarget = false;
  return icon;
}

void AddLeadingIcon(platform::GameObject& control, platform::Vec2 size, platform::Image::Shape shape,
                    platform::Color color) {
  constexpr float kPadding = 10;
  constexpr float kGap = 6;
  // A control given an icon of its own (a video to watch) shows that one instead of its label's.
  if (platform::Transform* shown = control.transform.Find("Icon")) {
    // The earlier call already set the icon's size and moved the label aside, so only the look
    // changes and the label is not narrowed twice.
    auto& icon = *shown->gameObject.GetComponent<platform::Image>();
    icon.shape = shape;
    icon.color = color;
    return;
  }
  // The icon takes 0.42 of the height, up to 44: a control 90 high gets 37.8, one 110 high gets 44
  // rather than 46.2.
  const float iconSize = std::min(size.y * 0.42f, 44.0f);
  AddIcon(control, "Icon", {0, 0.5f}, {kPadding + iconSize / 2, 0}, iconSize, shape, color);
  platform::Transform* label = control.transform.Find("Label");
  if (!label) return;
  auto& rect = *label->gameObject.GetComponent<platform::RectTransform>();
  // Worked for a control 250 by 96: the icon is 40.32, so left is 56.32. The label becomes 61.32
  // narrower and its centre moves 25.66 to the right, which starts it 56.32 from the left edge and
  // ends it 5 from the right one.
  const float left = kPadding + iconSize + kGap;
  // The label fills the control (see AddControl) but for the icon's end.
  rect.sizeDelta.x = -(left + kPadding / 2);
  rect.SetAnchoredPosition({(left - kPadding / 2) / 2, rect.anchoredPosition().y});
}

// Puts together a tappable image, its label and, for known words, an icon. The child names Label
// and Icon matter, because AddLeadingIcon finds the pieces by them.
platform::GameObject& AddControl(platform::GameObject& parent, Control control) {
  platform::Image& back = AddImage(parent, control.name, control.anchor, control.position, control.size, control.color);
  back.shape = platform::Image::Shape::Button;
  back.cornerRadius = kControlRadius;
  AddText(back.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, control.size, control.label, control.fontSize).color = {
      1, 1, 1, 1};
  // The label follows the control's size, which an upright screen may change.
  Stretch(back.transform().Find("Label")->gameObject);
  // Control is taken by value so the handler can be moved out; the size and label read below are
  // untouched by that.
  back.gameObject().AddComponent<platform::Button>().onClick.push_back(std::move(control.onTap));
  // Has to follow Stretch, which would reset the label's narrowed width and its offset.
  if (const auto icon = IconForLabel(control.label))
    AddLeadingIcon(back.gameObject(), control.size, icon->shape, icon->color);
  return back.gameObject();
}

}  // namespace content
