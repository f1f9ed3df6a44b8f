/*
 * Builds a card of three buttons in a sliding holder, each button tied to one BoostUI method, and
 * a hidden badge on the HUD for each. One table holds the words and colours, another the methods,
 * and the loop index joins them with panel.icons. The HUD canvas has to exist beforehand for the
 * badges to be made; without it the buttons are still built.
 */
#include "content/ui/boost_panel.h"

#include <array>

#include "content/ui/sliding_panel.h"
#include "content/ui/ui_builders.h"
#include "progression/BoostUI.h"

namespace content {
namespace {

using platform::GameObject;

// The name serves twice: BoostArea names the button, and BoostAreaIcon its badge. Both also share
// the colour.
struct Choice {
  const char* name;
  const char* title;
  const char* icon;
  platform::Color color;
};

// The order is a contract with kTake and panel.icons: moving one entry alone would make the range
// button grant another boost.
constexpr std::array<Choice, 3> kChoices{{
    {"BoostArea", "RANGE +50%", "RANGE", {0.12f, 0.4f, 0.72f, 1}},
    {"BoostSpeed", "SPEED +50%", "SPEED", {0.72f, 0.33f, 0.05f, 1}},
    {"BoostCapacity", "BAG +50%", "BAG", {0.16f, 0.5f, 0.22f, 1}},
}};

// The held boost's badge at the top-right, under the settings button; one day has one boost,
// so the three share the place.
GameObject& AddIcon(GameObject& hud, const Choice& choice) {
  platform::Image& icon =
      AddImage(hud, std::string(choice.name) + "Icon", {1, 1}, {-70, -170}, {112, 112}, choice.color);
  Upright(icon.gameObject(), {1, 1}, {-70, -170}, {112, 112});
  icon.raycastTarget = false;
  icon.cornerRadius = kPanelRadius;
  icon.dropShadow = true;
  AddText(icon.gameObject(), "Kind", {0.5f, 0.5f}, {0, 18}, {112, 40}, choice.icon, 30).color = kWhite;
  AddText(icon.gameObject(), "Label", {0.5f, 0.5f}, {0, -22}, {112, 36}, "BOOST", 30).color = kWhite;
  // Hidden from the start; BoostUI reaches it through panel.icons.
  icon.gameObject().SetActive(false);
  return icon.gameObject();
}

}  // namespace

void BuildBoostPanel(platform::Scene& scene) {
  GameObject& holder = AddSlidingHolder(PanelsCanvas(scene), "BoostPanel");
  auto& panel = holder.AddComponent<BoostUI>();
  panel.turnOff = true;
  // The centre is 190 above the bottom edge and half the height is 150, which leaves a gap of 40.
  GameObject& card = AddPanel(holder, "BoostCard", {0.5f, 0}, {0, 190}, {860, 300}, kCardColor).gameObject();
  // Upright, the three choices stack.
  Upright(card, {0.5f, 0}, {0, 16 + 290}, {640, 580});
  platform::Text& title = AddText(card, "Title", {0.5f, 1}, {0, -36}, {820, 56}, "TODAY'S BOOST: WATCH AN AD", 36);
  title.color = kWhite;
  Upright(title.gameObject(), {0.5f, 1}, {0, -40}, {600, 56});
  GameObject* hud = scene.Find("HUD");
  platform::Ref<BoostUI> self = &panel;
  constexpr std::array<void (BoostUI::*)(), 3> kTake{&BoostUI::BoostArea, &BoostUI::BoostSpeed,
                                                     &BoostUI::BoostCapacity};
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    const Choice& choice = kChoices[i];
    // The method is copied into the lambda on each pass, so every button keeps its own. The
    // reference is tested first, so a tap does nothing once the panel is gone.
    auto take = [self, grant = kTake[i]] {
      if (self) (self.get()->*grant)();
    };
    // The centres fall at -280, 0 and 280, so buttons 260 wide stand 20 apart.
    GameObject& button = AddControl(card, {.name = choice.name,
                                           .position = {-280 + 280 * static_cast<float>(i), -30},
                                           .size = {260, 150},
                                           .color = choice.color,
                                           .label = choice.title,
                                           .onTap = take});
    // The title above the middle leaves room for the video line under it.
    auto& label = *button.transform.Find("Label")->gameObject.GetComponent<platform::RectTransform>();
    // On a label stretched over its button, this takes 48 off the height; raising it by half of
    // that keeps the top edge in place and frees the bottom.
    label.sizeDelta.y = -48;
    label.SetAnchoredPosition({0, 24});
    // Stacked at 130, -30 and -190, again 20 apart.
    Upright(button, {0.5f, 0.5f}, {0, 130 - 160 * static_cast<float>(i)}, {600, 140});
    AddText(button, "Video", {0.5f, 0}, {20, 34}, {220, 40}, "WATCH AD", 35).color = kWhite;
    AddIcon(button, "VideoIcon", {0.5f, 0}, {-96, 34}, 38, platform::Image::Shape::Video, kVideoIconColor);
    if (hud) panel.icons[i] = &AddIcon(*hud, choice);
  }
}

}  // namespace content
