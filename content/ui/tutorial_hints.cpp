#include "content/ui/tutorial_hints.h"

#include <array>
#include <memory>

#include "content/models/shapes.h"
#include "content/ui/sliding_panel.h"
#include "content/ui/ui_builders.h"
#include "platform/animation.h"
#include "progression/FirstDayTips.h"
#include "progression/Tutorial.h"

namespace content {
namespace {

using platform::GameObject;
using platform::MeshShape;

constexpr platform::Color kMarkerColor{1, 0.75f, 0.15f, 1};
constexpr platform::Color kHighlight{1, 0.85f, 0.2f, 0.45f};

constexpr std::array<const char*, 6> kHints{
    "Vacuum up the garbage",  "Bring the bags to the yellow pad", "Vacuum up a screw",
    "Step onto the blue pad", "Tap BUY for more power",           "Well done! You are stronger",
};

std::shared_ptr<const platform::AnimatorController> BobAnimation() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    platform::AnimationClip bob("Hint_bob", 1, true);
    bob.AddKey("Marker", platform::AnimatedProperty::Position, 0, {0, 2.6f, 0});
    bob.AddKey("Marker", platform::AnimatedProperty::Position, 0.5f, {0, 3.2f, 0});
    bob.AddKey("Marker", platform::AnimatedProperty::Position, 1, {0, 2.6f, 0});
    c->AddState("Hint_bob", std::move(bob));
    return c;
  }();
  return controller;
}

// The step's message under the wallet counters, left of the middle of the screen, where the
// cleaner never stands whether or not a panel has pulled the camera back.
void AddBanner(GameObject& hint, const std::string& message) {
  GameObject& canvas = AddCanvas(*hint.scene(), "Banner", 15, &hint.transform, kHudWidth);
  platform::Image& back = AddPanel(canvas, "Back", {0, 1}, {290, -204}, {520, 64}, kCardColor);
  back.raycastTarget = false;
  // Upright, narrower and two lines high, clear of the FULL sign at the right.
  Upright(back.gameObject(), {0, 1}, {216, -222}, {400, 100});
  platform::Text& text = AddText(back.gameObject(), "Message", {0.5f, 0.5f}, {0, 0}, {510, 60}, message, 30);
  text.color = kWhite;
  Stretch(text.gameObject(), {-16, -8});
}

GameObject& AddWorldHint(platform::Scene& scene, int step, const platform::Vec3& position) {
  GameObject& hint = scene.CreateObject("Hint" + std::to_string(step));
  hint.transform.SetPosition(position);
  GameObject& marker = scene.CreateObject("Marker", &hint.transform);
  marker.transform.SetLocalPosition({0, 2.6f, 0});
  AddShape(marker, "Cone", MeshShape::Cone, {0.7f, 0.9f, 0.7f}, kMarkerColor)
      .transform.SetLocalEulerAngles({180, 0, 0});
  FadeNearView(marker);
  hint.AddComponent<platform::Animator>().controller = BobAnimation();
  AddBanner(hint, kHints[step]);
  return hint;
}

// Sits on the power buy button once the panel has been opened: a glow over the button and
// the message above it.
GameObject& AddButtonHint(platform::Scene& scene) {
  GameObject& canvas = PanelsCanvas(scene);
  platform::Image& glow = AddImage(canvas, "Hint4", {0.5f, 0.5f}, {0, 0}, {214, 114}, kHighlight);
  Upright(glow.gameObject(), {0.5f, 0.5f}, {0, 0}, {264, 124});
  glow.raycastTarget = false;
  glow.cornerRadius = kControlRadius + 12;
  platform::Image& back = AddPanel(glow.gameObject(), "Back", {0.5f, 0.5f}, {0, 96}, {400, 64}, kCardColor);
  back.raycastTarget = false;
  // Upright, the button is at the right of the card: the message sits over its left part.
  Upright(back.gameObject(), {0.5f, 0.5f}, {-60, 100}, {360, 64});
  platform::Text& text = AddText(back.gameObject(), "Message", {0.5f, 0.5f}, {0, 0}, {390, 60}, kHints[4], 30);
  text.color = kWhite;
  Stretch(text.gameObject(), {-10, -4});
  return glow.gameObject();
}

GameObject& AddArrow(platform::Scene& scene) {
  GameObject& arrow = scene.CreateObject("TutorialArrow");
  AddShape(arrow, "Head", MeshShape::Cone, {0.6f, 0.7f, 0.15f}, kMarkerColor, {0, 0.08f, 1.3f})
      .transform.SetLocalEulerAngles({90, 0, 0});
  AddShape(arrow, "Shaft", MeshShape::Cube, {0.22f, 0.05f, 0.6f}, kMarkerColor, {0, 0.06f, 0.75f});
  return arrow;
}

// The first day's tips under the goal card, on a canvas of their own so they hide as a whole.
void AddFirstDayTips(platform::Scene& scene, Tutorial& tutorial) {
  GameObject& canvas = AddCanvas(scene, "Tips", 15, nullptr, kHudWidth);
  platform::Image& back = AddPanel(canvas, "TipBanner", {0, 1}, {230, -398}, {400, 100}, kCardColor);
  back.raycastTarget = false;
  // Upright, narrower: the goal card has the right side, the cleaner the middle.
  Upright(back.gameObject(), {0, 1}, {166, -338}, {300, 124});
  platform::Text& text = AddText(back.gameObject(), "TipMessage", {0.5f, 0.5f}, {0, 0}, {380, 92}, "", 26);
  text.color = kWhite;
  Stretch(text.gameObject(), {-16, -10});
  back.gameObject().SetActive(false);
  auto& tips = canvas.AddComponent<FirstDayTips>();
  tips.banner = &back.gameObject();
  tips.message = &text;
  tips.tutorial = &tutorial;
}

}  // namespace

void BuildTutorial(platform::Scene& scene, const std::vector<platform::Vec3>& hintPositions) {
  auto& tutorial = scene.CreateObject("Tutorial").AddComponent<Tutorial>();
  tutorial.arrow = &AddArrow(scene);
  for (int step = 0; step < static_cast<int>(kHints.size()); ++step) {
    GameObject& hint = step == 4 ? AddButtonHint(scene) : AddWorldHint(scene, step, hintPositions[step]);
    hint.SetActive(false);
    tutorial.tutorial.push_back(&hint);
  }
  AddFirstDayTips(scene, tutorial);
}

}  // namespace content
