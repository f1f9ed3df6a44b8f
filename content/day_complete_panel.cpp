#include "content/day_complete_panel.h"

#include <memory>

#include "content/ui_builders.h"
#include "flow/DayComplete.h"
#include "platform/animation.h"
#include "presentation/ConfettiShower.h"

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
  // A strip at the top, over the HUD's day label, so an open request panel's rewards stay in
  // reach below it.
  platform::GameObject& panel = AddRect(canvas, "DayComplete", {0.5f, 1}, {0, -126}, {700, 200});
  // Upright, left of the settings button.
  Upright(panel, {0.5f, 1}, {-45, -126}, {520, 200});
  // Golden rays fanning out to the card's sides, kept clear of the screen's edges as they breathe.
  platform::Image& rays = AddImage(panel, "Rays", {0.5f, 0.5f}, {0, 0}, {860, 220}, {1, 0.82f, 0.3f, 0.9f});
  rays.shape = platform::Image::Shape::Rays;
  rays.raycastTarget = false;
  Upright(rays.gameObject(), {0.5f, 0.5f}, {0, 0}, {536, 220});
  auto& raysAnimator = rays.gameObject().AddComponent<platform::Animator>();
  raysAnimator.controller = RaysAnimation();
  Stretch(AddPanel(panel, "Card", {0.5f, 0.5f}, {0, 0}, {700, 200}, {0.1f, 0.24f, 0.34f, 0.95f}).gameObject());
  platform::Text& title = AddText(panel, "Title", {0.5f, 0.5f}, {-110, 40}, {440, 80}, "DAY COMPLETE!", 44);
  title.color = {1, 0.85f, 0.3f, 1};
  Upright(title.gameObject(), {0.5f, 0.5f}, {-85, 40}, {340, 80});
  platform::Text& day = AddText(panel, "DayText", {0.5f, 0.5f}, {-110, -40}, {440, 60}, "DAY 1", 40);
  day.color = {1, 1, 1, 1};
  Upright(day.gameObject(), {0.5f, 0.5f}, {-85, -40}, {340, 60});
  auto& animator = panel.AddComponent<platform::Animator>();
  animator.controller = PanelAnimation();
  // Confetti over the whole screen, the card included; switched on while it falls.
  platform::Image& confetti = AddImage(canvas, "Confetti", {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1, 1, 1});
  Stretch(confetti.gameObject());
  confetti.shape = platform::Image::Shape::Confetti;
  confetti.raycastTarget = false;
  confetti.gameObject().SetActive(false);
  panel.AddComponent<ConfettiShower>().confetti = &confetti;

  auto& component = panel.AddComponent<DayComplete>();
  component.Nextday = &nextDay;
  component.daytxt = &day;
  component.animRadiation = &raysAnimator;
  platform::Ref<DayComplete> self = &component;
  platform::GameObject& next = AddControl(panel, "Next", {0.5f, 0.5f}, {220, 0}, {240, 100}, {0.16f, 0.5f, 0.22f, 1}, "NEXT",
                                44, [self] {
                                  if (self) self->NextDay();
                                });
  Upright(next, {0.5f, 0.5f}, {155, 0}, {190, 100});
  panel.SetActive(false);
  return panel;
}

}  // namespace content
