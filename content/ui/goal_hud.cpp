/*
 * Builds what leads the player to the current goal: a card to tap, with words and a gauge, a
 * capacity meter, and an arrow and marker in the world. Each builder makes its pieces in a neutral
 * state, bars empty and pointers switched off, and then links them to a component that holds them
 * from then on. Both bars come from AddGauge.
 */
#include "content/ui/goal_hud.h"

#include <memory>

#include "content/models/shapes.h"
#include "content/ui/sliding_panel.h"
#include "content/ui/ui_builders.h"
#include "platform/animation.h"
#include "presentation/CapacityMeter.h"
#include "presentation/GoalCard.h"
#include "presentation/GoalPointer.h"

namespace content {
namespace {

using platform::GameObject;
using platform::MeshShape;

// Dark, so the request's blue number reads at 4.5 : 1, as on the request panel's rows.
constexpr platform::Color kCardBack{0.06f, 0.12f, 0.2f, 0.95f};
constexpr platform::Color kGaugeBack{0.05f, 0.12f, 0.18f, 0.9f};
constexpr platform::Color kGaugeFill{0.35f, 0.8f, 0.4f, 1};
constexpr platform::Color kMeterFill{0.3f, 0.7f, 0.95f, 1};
// Unlike the tutorial's yellow, so the two arrows are never taken for one another.
constexpr platform::Color kPointerColor{0.3f, 0.95f, 0.55f, 1};

// The bar is two siblings, the back and the fill over it. The fill is 4 smaller each way, so a
// back of 360 by 18 gets a fill of 356 by 14 with a rim of 2 all round. Only the fill is returned;
// the back is found by its name with Back added.
platform::Image& AddGauge(GameObject& parent, const std::string& name, platform::Vec2 position, platform::Vec2 size,
                          platform::Color color) {
  platform::Image& back = AddImage(parent, name + "Back", {0.5f, 0.5f}, position, size, kGaugeBack);
  back.raycastTarget = false;
  back.cornerRadius = size.y / 2;
  platform::Image& fill = AddImage(parent, name, {0.5f, 0.5f}, position, {size.x - 4, size.y - 4}, color);
  fill.raycastTarget = false;
  fill.cornerRadius = (size.y - 4) / 2;
  // The fill amount, from 0 to 1, sets how much of the image shows, so the rectangle keeps its
  // full size at any value.
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  return fill;
}

// Built on the first call and shared by later ones. The keys move the child named Cone, and start
// and end at 3.4, the height BuildGoalPointer gives it, so neither the start nor the loop jumps.
std::shared_ptr<const platform::AnimatorController> MarkerBob() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    platform::AnimationClip bob("Goal_bob", 1, true);
    bob.AddKey("Cone", platform::AnimatedProperty::Position, 0, {0, 3.4f, 0});
    bob.AddKey("Cone", platform::AnimatedProperty::Position, 0.5f, {0, 4.0f, 0});
    bob.AddKey("Cone", platform::AnimatedProperty::Position, 1, {0, 3.4f, 0});
    c->AddState("Goal_bob", std::move(bob));
    return c;
  }();
  return controller;
}

}  // namespace

void BuildGoalCard(GameObject& canvas) {
  // Stretched over the canvas, so the card's corner anchors mean the corners of the screen. The
  // component sits here, apart from the card it controls.
  GameObject& holder = AddRect(canvas, "Goal", {0.5f, 0.5f}, {0, 0}, {0, 0});
  Stretch(holder);
  auto& goal = holder.AddComponent<GoalCard>();
  // Landscape, under the wallet and the tutorial's message at the left; upright, under the FULL
  // sign at the right. Either way away from the cleaner in the middle of the screen.
  platform::Image& card = AddPanel(holder, "GoalCard", {0, 1}, {230, -292}, {400, 96}, kCardBack);
  Upright(card.gameObject(), {1, 1}, {-136, -380}, {240, 120});
  platform::Text& text = AddText(card.gameObject(), "GoalText", {0.5f, 0.5f}, {0, 16}, {380, 44}, "", 28);
  // Narrower but taller than in landscape, to give the words room to wrap.
  Upright(text.gameObject(), {0.5f, 0.5f}, {0, 16}, {224, 76});
  text.color = kWhite;
  platform::Image& gauge = AddGauge(card.gameObject(), "GoalGauge", {0, -26}, {360, 18}, kGaugeFill);
  Upright(gauge.gameObject(), {0.5f, 0.5f}, {0, -38}, {204, 14});
  // The back does not follow the fill, so it needs its own upright place. Left alone it would stay
  // 360 wide on a card of 240. At 208 by 18 it keeps the rim of 2 around the fill.
  Upright(card.transform().Find("GoalGaugeBack")->gameObject, {0.5f, 0.5f}, {0, -38}, {208, 18});
  goal.card = &card.gameObject();
  goal.description = &text;
  goal.gauge = &gauge;
  platform::Ref<GoalCard> self = &goal;
  // The whole card is the button, and the reference is tested so that a tap after the component
  // has gone does nothing.
  card.gameObject().AddComponent<platform::Button>().onClick.push_back([self] {
    if (self) self->Tap();
  });
}

void BuildCapacityMeter(GameObject& full) {
  platform::Image& meter = AddPanel(full, "CapacityMeter", {0.5f, 0.5f}, {0, 0}, {220, 70}, kPanelColor);
  meter.raycastTarget = false;
  // Half the height of 70, which rounds the ends fully.
  meter.cornerRadius = 35;
  platform::Text& value = AddText(meter.gameObject(), "MeterValue", {0.5f, 0.5f}, {0, 10}, {200, 40}, "0 / 0", 28);
  value.color = kWhite;
  platform::Image& fill = AddGauge(meter.gameObject(), "MeterFill", {0, -19}, {180, 14}, kMeterFill);
  auto& component = meter.gameObject().AddComponent<CapacityMeter>();
  component.fill = &fill;
  component.value = &value;
}

void BuildGoalPointer(platform::Scene& scene) {
  // The component lives on this third object, so switching the arrow or the marker off leaves it
  // running.
  GameObject& holder = scene.CreateObject("GoalPointer");
  GameObject& arrow = scene.CreateObject("GoalArrow");
  // Further out than the tutorial's arrow, which shares the cleaner's feet.
  AddShape(arrow, "Head", MeshShape::Cone, {0.75f, 0.8f, 0.18f}, kPointerColor, {0, 0.1f, 2.3f})
      .transform.SetLocalEulerAngles({90, 0, 0});
  // It is 0.7 long around 1.65, so it runs from 1.3 to 2.0 ahead of the object's origin and meets
  // the head. Turning the arrow object swings both parts around that origin.
  AddShape(arrow, "Shaft", MeshShape::Cube, {0.26f, 0.06f, 0.7f}, kPointerColor, {0, 0.08f, 1.65f});
  arrow.SetActive(false);
  GameObject& marker = scene.CreateObject("GoalMarker");
  AddShape(marker, "Cone", MeshShape::Cone, {0.8f, 1.0f, 0.8f}, kPointerColor, {0, 3.4f, 0})
      .transform.SetLocalEulerAngles({180, 0, 0});
  FadeNearView(marker);
  // The animator is on the marker but moves only the cone inside it, so the marker itself can be
  // placed anywhere while the cone bobs.
  marker.AddComponent<platform::Animator>().controller = MarkerBob();
  marker.SetActive(false);
  auto& pointer = holder.AddComponent<GoalPointer>();
  pointer.arrow = &arrow;
  pointer.marker = &marker;
}

}  // namespace content
