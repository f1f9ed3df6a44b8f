/*
 * Builds the first section of the results card: the button that pops in, the confetti, and the
 * DayComplete component that ties them to the card. The next-day panel, the day text and the
 * glow's animator are made elsewhere and only linked here, so they have to exist before the call.
 * A tap on the button goes to NextDay on the component.
 */
#include "content/ui/day_complete_panel.h"

#include <memory>

#include "content/ui/day_results_card.h"
#include "content/ui/ui_builders.h"
#include "flow/DayComplete.h"
#include "presentation/ConfettiShower.h"

namespace content {
namespace {

using platform::AnimatedProperty;

// The keys find the button by its name, Next, so the two must match. It grows from 0.3 to 1.08 at
// 0.3 seconds and settles at 1 as the clip ends, without looping.
std::shared_ptr<const platform::AnimatorController> PanelAnimation() {
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip show("DayComplete_Show", 0.45f, false);
  show.AddKey("Next", AnimatedProperty::Scale, 0, {0.3f, 0.3f, 1});
  show.AddKey("Next", AnimatedProperty::Scale, 0.3f, {1.08f, 1.08f, 1});
  show.AddKey("Next", AnimatedProperty::Scale, 0.45f, {1, 1, 1});
  controller->AddState("DayComplete_Show", std::move(show));
  return controller;
}

}  // namespace

platform::GameObject& BuildDayCompletePanel(platform::GameObject& canvas, platform::GameObject& nextDay,
                                            platform::Text& day, platform::Animator& rays) {
  platform::GameObject& panel = AddResultsSection(canvas, "DayComplete");
  auto& animator = panel.AddComponent<platform::Animator>();
  animator.controller = PanelAnimation();
  // Confetti over the whole screen, the card included; switched on while it falls.
  platform::Image& confetti = AddImage(canvas, "Confetti", {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1, 1, 1});
  // The image is made with no size, so this is what spreads it over the canvas. It belongs to the
  // canvas and not to the section, whose bounds are the card's.
  Stretch(confetti.gameObject());
  confetti.shape = platform::Image::Shape::Confetti;
  // Otherwise an image this large would take the taps meant for the controls beneath it.
  confetti.raycastTarget = false;
  confetti.gameObject().SetActive(false);
  panel.AddComponent<ConfettiShower>().confetti = &confetti;
  auto& component = panel.AddComponent<DayComplete>();
  component.Nextday = &nextDay;
  component.daytxt = &day;
  component.animRadiation = &rays;
  platform::Ref<DayComplete> self = &component;
  platform::GameObject& next = AddControl(panel, {.name = "Next",
                                                  .position = {215, -45},
                                                  .size = {250, 100},
                                                  .color = {0.16f, 0.5f, 0.22f, 1},
                                                  .label = "NEXT",
                                                  .fontSize = 44,
                                                  .onTap = [self] {
                                                    if (self) self->NextDay();
                                                  }});
  // Centred 170 below the middle and 100 high, it ends 10 above the lower edge of the upright
  // card, which is 460 high.
  PlaceUpright(next, {0, -170}, {300, 100});
  return panel;
}

}  // namespace content
