/*
 * Builds the request panel's objects and wires them to one Request component. Each call of AddRow
 * creates a row and stores its gauge, reward text, covers and check mark in that component, which
 * can then reach them without searching the scene. Within a row the order of creation matters,
 * since later pieces lie over earlier ones: button, its cover, the row cover, then the check mark.
 * The reward handlers test a Ref to the component before calling it.
 */
#include "content/ui/request_panel.h"

#include <string>

#include "content/ui/panel_at_rest.h"
#include "content/ui/sliding_panel.h"
#include "content/ui/ui_builders.h"
#include "progression/Request.h"

namespace content {
namespace {

using platform::GameObject;

constexpr platform::Color kCard{0.12f, 0.23f, 0.34f, 0.95f};
// Dark, so the request's blue number and white words read at 4.5 : 1.
constexpr platform::Color kRow{0.06f, 0.12f, 0.2f, 1};
constexpr platform::Color kGaugeBack{0.18f, 0.28f, 0.38f, 1};
constexpr platform::Color kGaugeFill{0.35f, 0.8f, 0.4f, 1};
constexpr platform::Color kTake{0.16f, 0.5f, 0.22f, 1};
constexpr platform::Color kVideo{0.5f, 0.3f, 0.8f, 1};
constexpr platform::Color kButtonCover{0.35f, 0.38f, 0.42f, 1};
constexpr platform::Color kRowCover{0.05f, 0.08f, 0.12f, 0.3f};
constexpr platform::Color kCheck{0.16f, 0.5f, 0.22f, 1};
constexpr platform::Vec2 kRowSize{940, 110};
constexpr platform::Vec2 kButtonSize{180, 90};
constexpr float kButtonX = 360;
constexpr float kRowRadius = 12;
// Upright, each row is two lines: the request over its gauge, then the reward and its button.
constexpr platform::Vec2 kUprightRowSize{620, 190};
constexpr platform::Vec2 kUprightButtonSize{230, 100};
constexpr float kUprightButtonX = 185;
constexpr platform::Vec2 kUprightCardSize{640, 720};

// Request n's row; the reward button runs reward.
void AddRow(Request& panel, GameObject& card, int n, float y, const std::string& description,
            std::function<void()> reward) {
  // Object names count rows from 1 and the component's arrays from 0: row 3 fills Gauge[2],
  // Money[2] and the other slots at 2.
  const int i = n - 1;
  platform::Image& row = AddImage(card, "RequestRow" + std::to_string(n), {0.5f, 0.5f}, {0, y}, kRowSize, kRow);
  row.raycastTarget = false;
  row.cornerRadius = kRowRadius;
  GameObject& line = row.gameObject();
  // The upright centres fall at 180, -20 and -220. With rows 190 high that leaves 10 units between
  // them, and the lowest edge, -315, stays inside the card's -360.
  Upright(line, {0.5f, 0.5f}, {0, 180 - 200 * static_cast<float>(i)}, kUprightRowSize);
  auto upright = [](GameObject& piece, platform::Vec2 position, platform::Vec2 size) {
    Upright(piece, {0.5f, 0.5f}, position, size);
  };
  platform::Text& text = AddText(line, "Description", {0.5f, 0.5f}, {-235, 18}, {430, 60}, description, 35);
  text.alignment = platform::Text::Alignment::MiddleLeft;
  text.color = kWhite;
  upright(text.gameObject(), {0, 60}, {580, 56});
  // Row 2 is built with an empty description, so the component gets its label to fill in the
  // words.
  if (n == 2) panel.Request2Text = &text;

  platform::Image& back = AddImage(line, "GaugeBack", {0.5f, 0.5f}, {-235, -32}, {430, 26}, kGaugeBack);
  back.raycastTarget = false;
  back.cornerRadius = 13;
  upright(back.gameObject(), {0, 18}, {580, 24});
  // Same place and size as the back in both layouts, so the fill lines up with it. A change to one
  // must be made to the other. At amount 0 the gauge starts empty.
  platform::Image& gauge = AddImage(line, "Gauge", {0.5f, 0.5f}, {-235, -32}, {430, 26}, kGaugeFill);
  gauge.raycastTarget = false;
  gauge.cornerRadius = 13;
  gauge.type = platform::Image::Type::Filled;
  gauge.SetFillAmount(0);
  upright(gauge.gameObject(), {0, 18}, {580, 24});
  panel.Gauge[i] = &gauge;

  upright(AddIcon(line, "Coin", {0.5f, 0.5f}, {20, 0}, 48, platform::Image::Shape::Coin, kGoldColor).gameObject(),
          {-265, -45}, {48, 48});
  platform::Text& money = AddText(line, "Reward", {0.5f, 0.5f}, {125, 0}, {150, 60}, "1000", 38);
  money.alignment = platform::Text::Alignment::MiddleLeft;
  money.color = kWhite;
  upright(money.gameObject(), {-140, -45}, {150, 60});
  panel.Money[i] = &money;

  const bool video = n == 3;
  GameObject& button = AddControl(line, {.name = "Reward" + std::to_string(n),
                                         .position = {kButtonX, 0},
                                         .size = kButtonSize,
                                         .color = video ? kVideo : kTake,
                                         .label = video ? "VIDEO" : "TAKE",
                                         .onTap = std::move(reward)});
  // TAKE already has its coin from AddControl through IconForLabel; VIDEO has no entry there, so
  // its icon is added here.
  if (video) AddLeadingIcon(button, kButtonSize, platform::Image::Shape::Video, kVideoIconColor);
  upright(button, {kUprightButtonX, -45}, kUprightButtonSize);
  // The cover repeats the button's place and size in both layouts, as the check mark below does.
  // Moving the button means moving all three.
  platform::Image& buttonCover =
      AddImage(line, "ButtonCover" + std::to_string(n), {0.5f, 0.5f}, {kButtonX, 0}, kButtonSize, kButtonCover);
  buttonCover.cornerRadius = kControlRadius;
  upright(buttonCover.gameObject(), {kUprightButtonX, -45}, kUprightButtonSize);
  AddIcon(buttonCover.gameObject(), "Lock", {0.5f, 0.5f}, {0, 0}, 48, platform::Image::Shape::Lock, kGoldColor);
  panel.ButtonDissabled[i] = &buttonCover.gameObject();
  platform::Image& rowCover = AddImage(line, "RowCover" + std::to_string(n), {0.5f, 0.5f}, {0, 0}, kRowSize, kRowCover);
  rowCover.cornerRadius = kRowRadius;
  // Stretching ties the cover to the row, so it follows the change from 940 by 110 to 620 by 190
  // without an upright entry of its own.
  Stretch(rowCover.gameObject());
  panel.Dissabled[i] = &rowCover.gameObject();
  platform::Image& check =
      AddImage(line, "Check" + std::to_string(n), {0.5f, 0.5f}, {kButtonX, 0}, kButtonSize, kCheck);
  check.shape = platform::Image::Shape::Button;
  check.cornerRadius = kControlRadius;
  upright(check.gameObject(), {kUprightButtonX, -45}, kUprightButtonSize);
  platform::Text& done = AddText(check.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, kButtonSize, "DONE", 36);
  done.color = kWhite;
  Stretch(done.gameObject());
  // The check mark is switched off here, while both covers are left active.
  check.gameObject().SetActive(false);
  panel.Check[i] = &check.gameObject();
}

}  // namespace

// The holder fills the canvas and carries the card as its child, so moving the holder slides
// everything at once. The Request component must exist before the rows, because AddRow writes into
// it.
void BuildRequestPanel(platform::Scene& scene) {
  // Under the HUD, so the day's panels show over an open request panel.
  GameObject& canvas = AddCanvas(scene, "Requests", 6, nullptr, 1040);
  GameObject& holder = scene.CreateObject("RequestPanel", &canvas.transform);
  auto& rect = holder.AddComponent<platform::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  holder.AddComponent<PanelAtRest>();
  auto& panel = holder.AddComponent<Request>();
  platform::Ref<Request> self = &panel;

  // Low on the screen, clear of the wallet counters and the tutorial's hint at the top-left.
  GameObject& card = AddPanel(holder, "RequestCard", {0.5f, 0.5f}, {0, -120}, {1000, 460}, kCard).gameObject();
  // Anchored to the bottom edge: half of 720 plus 16 puts the centre at 376, leaving the card 16
  // units clear of that edge.
  Upright(card, {0.5f, 0}, {0, 16 + kUprightCardSize.y / 2}, kUprightCardSize);
  platform::Text& title = AddText(card, "Title", {0.5f, 1}, {0, -45}, {900, 70}, "TODAY'S REQUESTS", 46);
  title.color = kWhite;
  Upright(title.gameObject(), {0.5f, 1}, {0, -45}, {600, 70});
  // The wide rows are 117 apart and 110 high, so 7 units separate them, and the lowest edge, -217,
  // stays within the card's -230.
  AddRow(panel, card, 1, 72, "Clean <color=#11A0D1>80%</color> of the garbage", [self] {
    if (self) self->Reward1();
  });
  AddRow(panel, card, 2, -45, "", [self] {
    if (self) self->Reward2();
  });
  AddRow(panel, card, 3, -162, "Clean <color=#11A0D1>90%</color> of the garbage", [self] {
    if (self) self->Reward3();
  });
}

}  // namespace content
