/*
 * Assembles the end-of-day card from layers that share one rectangle: the card with its glow, face
 * and first lines, then the sections laid over it. BuildDayResults runs the steps, and each leaves
 * pointers in DayResults or UIManeger, through which the pieces are reached later. The order
 * matters: the card yields the glow and day text that the day-complete panel needs, and the
 * next-day panel has to exist before the panel that opens it.
 */
#include "content/ui/day_results_card.h"

#include <memory>

#include "content/ui/day_complete_panel.h"
#include "content/ui/money_dialog.h"
#include "content/ui/ui_builders.h"
#include "platform/animation.h"
#include "presentation/DayResults.h"
#include "presentation/ResultsSection.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec2;

// Between the counters and the settings button on a wide screen, clear of the request panel's
// rewards below; on an upright screen, left of the settings button and above those rewards.
constexpr Vec2 kWideCentre{0, -178};
// With the centre 178 below the top of the screen and half the height 160, the card starts 18
// below the edge.
constexpr Vec2 kWideSize{720, 320};
constexpr Vec2 kUprightCentre{-45, -256};
constexpr Vec2 kUprightSize{520, 460};
// Centred at -135, a line runs from -340 to 70, which leaves 20 before the control that starts at
// 90.
constexpr Vec2 kWideLine{410, 38};
constexpr Vec2 kUprightLine{480, 38};
constexpr platform::Color kCardColor{0.1f, 0.24f, 0.34f, 0.95f};
constexpr platform::Color kTitleColor{1, 0.85f, 0.3f, 1};

std::shared_ptr<const platform::AnimatorController> RaysAnimation() {
  auto controller = std::make_shared<platform::AnimatorController>();
  // A golden glow around the card, breathing.
  platform::AnimationClip rays("Radiation_show", 1.2f, true);
  // The last key repeats the first, so the loop comes round without a jump.
  rays.AddKey("", platform::AnimatedProperty::Scale, 0, {1, 1, 1});
  rays.AddKey("", platform::AnimatedProperty::Scale, 0.6f, {1.02f, 1.02f, 1});
  rays.AddKey("", platform::AnimatedProperty::Scale, 1.2f, {1, 1, 1});
  controller->AddState("Radiation_show", std::move(rays));
  return controller;
}

// Sets only the upright place; the landscape one comes from the caller's AddRect. The card and its
// sections both pass through here, which keeps their centres together, so an offset within a
// section is also a place on the card.
GameObject& PlaceLikeCard(GameObject& object) {
  Upright(object, {0.5f, 1}, kUprightCentre, kUprightSize);
  return object;
}

// The card itself: its glow, its face, the title, the day and what the day has earned so far.
GameObject& BuildCard(GameObject& canvas, DayResults& results, platform::Animator*& rays, platform::Text*& day) {
  GameObject& card = PlaceLikeCard(AddRect(canvas, "Results", {0.5f, 1}, kWideCentre, kWideSize));
  // Made before the face, so the face is drawn over it and the glow shows around the edges.
  platform::Image& glow = AddImage(card, "Rays", {0.5f, 0.5f}, {0, 0}, kWideSize, {1, 0.82f, 0.3f, 0.85f});
  Stretch(glow.gameObject(), {16, 16});
  glow.raycastTarget = false;
  glow.shape = platform::Image::Shape::Rays;
  // Handed back through the reference parameter, as the day text is below, for
  // BuildDayCompletePanel to link.
  rays = &glow.gameObject().AddComponent<platform::Animator>();
  rays->controller = RaysAnimation();
  platform::Image& face = AddPanel(card, "Card", {0.5f, 0.5f}, {0, 0}, kWideSize, kCardColor);
  Stretch(face.gameObject());
  face.raycastTarget = false;
  // Upright, the day shares the title's row, leaving room for the lines below.
  platform::Text& title = AddText(card, "Title", {0.5f, 0.5f}, {-135, 118}, {kWideLine.x, 56}, "DAY COMPLETE!", 42);
  title.color = kTitleColor;
  PlaceUpright(title.gameObject(), {-60, 190}, {360, 56});
  day = &AddText(card, "DayText", {0.5f, 0.5f}, {215, 118}, {250, 56}, "DAY 1", 32);
  day->color = {1, 1, 1, 1};
  PlaceUpright(day->gameObject(), {170, 190}, {140, 56});
  results.rewards = &AddResultsLine(card, {.name = "Rewards", .wide = {-135, 72}, .upright = {0, 140}});
  results.coins = &AddResultsLine(card, {.name = "Coins", .wide = {-135, 32}, .upright = {0, 104}});
  card.SetActive(false);
  return card;
}

// Tomorrow's map, a power level that starts again, and the way on to the money dialog.
GameObject& BuildNextDayPanel(GameObject& canvas, UIManeger& manager, DayResults& results) {
  GameObject& nextDay = AddResultsSection(canvas, "NextDayPanel");
  // Carries on the column that the card's own Coins line leaves at 32 in landscape and 104
  // upright; moving those lines means moving this one.
  results.nextMap = &AddResultsLine(nextDay, {.name = "NextMap", .wide = {-135, -10}, .upright = {0, 68}});
  platform::Text& power = AddResultsLine(
      nextDay, {.name = "PowerNotice", .wide = {-135, -58}, .upright = {0, 20}, .fontSize = 26, .twoLines = true});
  power.color = kTitleColor;
  results.powerNotice = &power;
  platform::Ref<UIManeger> self = &manager;
  // Same place, size and colour as the day-complete panel's NEXT in both layouts, so the way on
  // stays under the player's thumb. Move the two together.
  GameObject& go = AddControl(nextDay, {.name = "Continue",
                                        .position = {215, -45},
                                        .size = {250, 100},
                                        .color = {0.16f, 0.5f, 0.22f, 1},
                                        .label = "CONTINUE",
                                        .onTap = [self] {
                                          if (self) self->OnDialog();
                                        }});
  PlaceUpright(go, {0, -170}, {300, 100});
  // Kept so that the control can give way when the dialog's choices come to lie over it.
  results.continueControl = &go;
  return nextDay;
}

}  // namespace

// The line starts with no words; callers keep the returned text, or a pointer to it, to fill in or
// recolour.
platform::Text& AddResultsLine(GameObject& section, const ResultsLine& line) {
  // One height serves both layouts: 38 for a single line, 76 for two.
  const float height = line.twoLines ? 2 * kWideLine.y : kWideLine.y;
  platform::Text& text = AddText(section, line.name, {0.5f, 0.5f}, line.wide, {kWideLine.x, height}, "", line.fontSize);
  text.color = {1, 1, 1, 1};
  PlaceUpright(text.gameObject(), line.upright, {kUprightLine.x, height});
  return text;
}

// The anchor is fixed at the centre, so upright places are measured from the same point as the
// landscape ones.
void PlaceUpright(GameObject& piece, Vec2 upright, Vec2 size) { Upright(piece, {0.5f, 0.5f}, upright, size); }

GameObject& AddResultsSection(GameObject& canvas, const std::string& name) {
  GameObject& section = PlaceLikeCard(AddRect(canvas, name, {0.5f, 1}, kWideCentre, kWideSize));
  section.SetActive(false);
  return section;
}

// The component goes on the canvas and not on the card, since BuildCard leaves the card switched
// off.
GameObject& BuildDayResults(GameObject& canvas, UIManeger& manager) {
  auto& results = canvas.AddComponent<DayResults>();
  // Both are null only until BuildCard sets them; they are dereferenced for the day-complete
  // panel, so the card has to be built first.
  platform::Animator* rays = nullptr;
  platform::Text* day = nullptr;
  GameObject& card = BuildCard(canvas, results, rays, day);
  results.card = &card;
  GameObject& nextDay = BuildNextDayPanel(canvas, manager, results);
  manager.Nextday = &nextDay;
  GameObject& panel = BuildDayCompletePanel(canvas, nextDay, *day, *rays);
  manager.Daycomplete = &panel;
  // Drawn last: its choices sit over the next-day panel's control, which gives way to them.
  GameObject& dialog = BuildMoneyDialog(canvas);
  manager.DiaLog = &dialog;
  // The three panels get this component; the card beneath them does not.
  for (GameObject* section : {&panel, &nextDay, &dialog}) section->AddComponent<ResultsSection>();
  // Relies on the dialog having a child with exactly this name, so a rename there has to be made
  // here too.
  results.offer = dialog.transform.Find("OfferWords")->gameObject.GetComponent<platform::Text>();
  return panel;
}

}  // namespace content
