/*
 * Builds the day-complete panel out of a glow, a card, a title, a day label and a button, and
 * wires them to a DayComplete component. The panel and the glow have separate animators, so the
 * opening pop plays once while the glow keeps looping. The button calls NextDay on the component,
 * which holds the next-day panel it was given.
 */
#include "content/day_complete_panel.h"

#include <memory>

#include "content/ui_builders.h"
#include "flow/DayComplete.h"
#include "platform/animation.h"

namespace content {
namespace {

using platform::AnimatedProperty;

std::shared_ptr<const platform::AnimatorController> PanelAnimation() {
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip show("DayComplete_Show", 0.45f, false);
  // Grows from 0.3 to slightly over full size at 0.3 s, then settles at exactly 1, so the layout
  // ends at its designed size.
  show.AddKey("", AnimatedProperty::Scale, 0, {0.3f, 0.3f, 1});
  show.AddKey("", AnimatedProperty::Scale, 0.3f, {1.08f, 1.08f, 1});
  show.AddKey("", AnimatedProperty::Scale, 0.45f, {1, 1, 1});
  controller->AddState("DayComplete_Show", std::move(show));
  return controller;
}

std::shared_ptr<const platform::AnimatorController> RaysAnimation() {
  auto controller = std::make_shared<platform::AnimatorController>();
  // A golden glow around the card, breathing.
  platform::AnimationClip rays("Radiation_show", 1.2f, true);
  // The first and last keys match, so the loop has no jump. The height scales more because it is
  // shorter: 5% of 744 and 8% of 504 add about 37 and 40 units.
  rays.AddKey("", AnimatedProperty::Scale, 0, {1, 1, 1});
  rays.AddKey("", AnimatedProperty::Scale, 0.6f, {1.05f, 1.08f, 1});
  rays.AddKey("", AnimatedProperty::Scale, 1.2f, {1, 1, 1});
  controller->AddState("Radiation_show", std::move(rays));
  return controller;
}

}  // namespace

platform::GameObject& BuildDayCompletePanel(platform::GameObject& canvas, platform::GameObject& nextDay) {
  platform::GameObject& panel = AddRect(canvas, "DayComplete", {0.5f, 0.5f}, {0, 0}, {700, 460});
  // 44 units larger than the card each way, so 22 show on every side; the corner radius grows by
  // the same 22.
  platform::Image& rays = AddImage(panel, "Rays", {0.5f, 0.5f}, {0, 0}, {744, 504}, {1, 0.82f, 0.3f, 0.85f});
  // The glow is decoration and must not catch pointer input.
  rays.raycastTarget = false;
  rays.cornerRadius = kPanelRadius + 22;
  auto& raysAnimator = rays.gameObject().AddComponent<platform::Animator>();
  raysAnimator.controller = RaysAnimation();
  AddPanel(panel, "Card", {0.5f, 0.5f}, {0, 0}, {700, 460}, {0.1f, 0.24f, 0.34f, 0.95f});
  AddText(panel, "Title", {0.5f, 1}, {0, -80}, {660, 90}, "DAY COMPLETE!", 60).color = {1, 0.85f, 0.3f, 1};
  platform::Text& day = AddText(panel, "DayText", {0.5f, 0.5f}, {0, 20}, {400, 70}, "DAY 1", 48);
  day.color = {1, 1, 1, 1};
  auto& animator = panel.AddComponent<platform::Animator>();
  animator.controller = PanelAnimation();

  auto& component = panel.AddComponent<DayComplete>();
  component.Nextday = &nextDay;
  component.daytxt = &day;
  component.animRadiation = &raysAnimator;
  // The callback keeps a Ref and tests it, so a press does nothing once the component is gone.
  platform::Ref<DayComplete> self = &component;
  AddControl(panel, "Next", {0.5f, 0}, {0, 90}, {300, 96}, {0.3f, 0.72f, 0.35f, 1}, "NEXT", 44, [self] {
    if (self) self->NextDay();
  });
  panel.SetActive(false);
  return panel;
}

}  // namespace content
