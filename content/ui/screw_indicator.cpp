/*
 * Builds the pickup indicator with two animators: one scales the whole indicator, the other turns
 * the rays behind the count. Getscrew receives both, and the show clip ends with an event that
 * calls back into it. Both clips last 0.9 seconds, so the rays turn for as long as the indicator
 * shows.
 */
#include "content/ui/screw_indicator.h"

#include <memory>

#include "content/ui/ui_builders.h"
#include "disposal/Getscrew.h"
#include "platform/animation.h"

namespace content {
namespace {

using platform::AnimatedProperty;

// Starts from nothing, so each showing brings the indicator back to full size after the
// previous one shrank it; its end hands over to Getscrew.TurnOff.
std::shared_ptr<const platform::AnimatorController> ShowAnimation() {
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip show("ScrewShow", 0.9f, false);
  show.AddKey("", AnimatedProperty::Scale, 0, {0, 0, 1});
  // The scale overshoots to 1.25 at 0.2 seconds and settles at 1 by 0.35; the second key at 1
  // holds it there until the end.
  show.AddKey("", AnimatedProperty::Scale, 0.2f, {1.25f, 1.25f, 1});
  show.AddKey("", AnimatedProperty::Scale, 0.35f, {1, 1, 1});
  show.AddKey("", AnimatedProperty::Scale, 0.9f, {1, 1, 1});
  show.AddEvent(0.9f, [](platform::GameObject& indicator) {
    if (auto* component = indicator.GetComponent<Getscrew>()) component->TurnOff();
  });
  controller->AddState("ScrewShow", std::move(show));
  return controller;
}

std::shared_ptr<const platform::AnimatorController> RaysAnimation() {
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip rays("Radiation_show", 0.9f, false);
  rays.AddKey("", AnimatedProperty::Rotation, 0, {0, 0, 0});
  rays.AddKey("", AnimatedProperty::Rotation, 0.9f, {0, 0, 180});
  controller->AddState("Radiation_show", std::move(rays));
  return controller;
}

}  // namespace

void BuildScrewIndicator(platform::GameObject& canvas) {
  platform::GameObject& indicator = AddRect(canvas, "ScrewIndicator", {0, 1}, {330, -124}, {90, 64});
  Upright(indicator, {0, 1}, {305, -138}, {90, 64});
  // Zero scale matches the clip's first key and keeps the indicator out of sight until the clip
  // plays.
  indicator.transform.SetLocalScale({0, 0, 1});
  // A soft burst, not a box, behind the count.
  platform::Image& rays =
      AddIcon(indicator, "Rays", {0.5f, 0.5f}, {0, 0}, 110, platform::Image::Shape::Rays, {1, 0.9f, 0.5f, 0.8f});
  AddText(indicator, "Plus", {0.5f, 0.5f}, {0, 0}, {90, 64}, "+1", 40).color = {0.72f, 0.76f, 0.82f, 1};
  auto& raysAnimator = rays.gameObject().AddComponent<platform::Animator>();
  raysAnimator.controller = RaysAnimation();
  auto& animator = indicator.AddComponent<platform::Animator>();
  animator.controller = ShowAnimation();
  // Switched off so the show does not start by itself with the scene; Getscrew holds the pointer
  // through which it can be run.
  animator.SetEnabled(false);
  auto& getscrew = indicator.AddComponent<Getscrew>();
  getscrew.animator = &animator;
  getscrew.animatorRad = &raysAnimator;
}

}  // namespace content
