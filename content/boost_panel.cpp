/*
 * Builds the sliding card with its three boost buttons and, when the scene has a HUD, a hidden
 * badge for each boost. One loop joins entry i of the choices, the BoostUI methods and the panel's
 * icons, so all three must keep the order range, speed, capacity. The HUD has to exist before this
 * runs, or no badges are made.
 */
#include "content/boost_panel.h"

#include <array>

#include "content/sliding_panel.h"
#include "content/ui_builders.h"
#include "progression/BoostUI.h"

namespace content {
namespace {

using platform::GameObject;

// `name` names the button and, with "Icon" added, the badge; `title` is the button's caption and
// `icon` the short word on the badge.
struct Choice {
  const char* name;
  const char* title;
  const char* icon;
  platform::Color color;
};

constexpr std::array<Choice, 3> kChoices{{
    {"BoostArea", "RANGE +50%", "RANGE", {0.3f, 0.65f, 0.95f, 1}},
    {"BoostSpeed", "SPEED +50%", "SPEED", {0.95f, 0.6f, 0.25f, 1}},
    {"BoostCapacity", "BAG +50%", "BAG", {0.45f, 0.8f, 0.4f, 1}},
}};

// The held boost's badge at the top-right, under the settings button; one day has one boost,
// so the three share the place.
GameObject& AddIcon(GameObject& hud, const Choice& choice) {
  platform::Image& icon = AddImage(hud, std::string(choice.name) + "Icon", {1, 1}, {-70, -170}, {112, 112}, choice.color);
  // The badge only informs, so touches pass through it to whatever lies below.
  icon.raycastTarget = false;
  icon.cornerRadius = kPanelRadius;
  icon.dropShadow = true;
  AddText(icon.gameObject(), "Kind", {0.5f, 0.5f}, {0, 18}, {112, 40}, choice.icon, 30).color = kWhite;
  AddText(icon.gameObject(), "Label", {0.5f, 0.5f}, {0, -22}, {112, 36}, "BOOST", 30).color = kWhite;
  icon.gameObject().SetActive(false);
  return icon.gameObject();
}

}  // namespace

void BuildBoostPanel(platform::Scene& scene) {
  GameObject& holder = AddSlidingHolder(PanelsCanvas(scene), "BoostPanel");
  auto& panel = holder.AddComponent<BoostUI>();
  panel.turnOff = true;
  GameObject& card = AddPanel(holder, "BoostCard", {0.5f, 0}, {0, 190}, {860, 300}, kCardColor).gameObject();
  AddText(card, "Title", {0.5f, 1}, {0, -36}, {900, 56}, "TODAY'S BOOST: WATCH AN AD", 36).color = kWhite;
  GameObject* hud = scene.Find("HUD");
  platform::Ref<BoostUI> self = &panel;
  constexpr std::array<void (BoostUI::*)(), 3> kTake{&BoostUI::BoostArea, &BoostUI::BoostSpeed, &BoostUI::BoostCapacity};
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    const Choice& choice = kChoices[i];
    // Captures copies, since the loop's locals are gone by the time of a press; the test makes a
    // press do nothing once the panel no longer exists.
    auto take = [self, grant = kTake[i]] {
      if (self) (self.get()->*grant)();
    };
    // Centres fall at -280, 0 and 280, which leaves 20 units between buttons 260 wide and 20 at
    // each edge of the card.
    GameObject& button = AddControl(card, choice.name, {0.5f, 0.5f}, {-280 + 280 * static_cast<float>(i), -30},
                                   {260, 150}, choice.color, choice.title, 36, take);
    // The title above the middle leaves room for the video line under it.
    button.transform.Find("Label")->gameObject.GetComponent<platform::RectTransform>()->SetAnchoredPosition({0, 24});
    AddText(button, "Video", {0.5f, 0}, {20, 34}, {220, 40}, "WATCH AD", 35).color = kWhite;
    AddIcon(button, "VideoIcon", {0.5f, 0}, {-96, 34}, 38, platform::Image::Shape::Video, kVideoIconColor);
    if (hud) panel.icons[i] = &AddIcon(*hud, choice);
  }
}

}  // namespace content
