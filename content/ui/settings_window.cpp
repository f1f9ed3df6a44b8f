/*
 * Builds the pause window and connects it to two components, Setting and VibrationSwitch. Both sit
 * on a separate holder that stays active, so they exist while the window is closed. Taps call
 * these components through Refs that are tested first, and the components get pointers to the
 * looks of each switch. The HUD has to be built earlier, because the button that opens the window
 * is placed on it.
 */
#include "content/ui/settings_window.h"

#include "content/ui/sliding_panel.h"
#include "content/ui/ui_builders.h"
#include "presentation/PauseWhileShown.h"
#include "presentation/Setting.h"
#include "presentation/VibrationSwitch.h"

namespace content {
namespace {

using platform::GameObject;

constexpr platform::Vec2 kCentre{0.5f, 0.5f};
// Dark enough that the white labels read at 4.5 : 1.
constexpr platform::Color kOnColor{0.16f, 0.5f, 0.22f, 1};
constexpr platform::Color kOffColor{0.33f, 0.36f, 0.4f, 1};

// The HUD's pause control: two white bars. The settings window it opens is its panel.
void AddOpenButton(GameObject& hud, const platform::Ref<Setting>& setting) {
  // The control is given no label, so it gets no icon from IconForLabel and the two bars below
  // stand alone on it.
  GameObject& button = AddControl(hud, {.name = "SettingsButton",
                                        .anchor = {1, 1},
                                        .position = {-64, -56},
                                        .size = {90, 90},
                                        .color = kCardColor,
                                        .fontSize = 20,
                                        .onTap = [setting] {
                                          if (setting) setting->OnSetting();
                                        }});
  // Each bar is 14 wide, so centres at -12 and 12 leave a gap of 10. The bars ignore taps, which
  // then reach the control under them.
  for (float x : {-12.0f, 12.0f}) {
    platform::Image& bar = AddImage(button, "PauseBar", kCentre, {x, 0}, {14, 44}, kWhite);
    bar.cornerRadius = 4;
    bar.raycastTarget = false;
  }
}

// References to the scene's own objects, not copies. They stay usable as long as those objects
// exist, even after the Switch itself is gone.
struct Switch {
  GameObject& on;
  GameObject& off;
};

struct SwitchLine {
  std::string name;   // of its objects: NAMETitle, NAMEOn, NAMEOff
  std::string title;  // the words beside it
  float y = 0;
  std::function<void()> turnOff;  // tapping the on look
  std::function<void()> turnOn;   // tapping the off look
};

// A labelled switch: the on look and the off look share a place, one of them showing.
Switch AddSwitch(GameObject& card, SwitchLine line) {
  // The title spans -260 to 0 and the switch 40 to 240, both inside the card's half width of 310.
  AddText(card, line.name + "Title", kCentre, {-130, line.y}, {260, 70}, line.title, 36).color = kWhite;
  // Each look shows the present state and its tap asks for the opposite one, so the ON control
  // carries turnOff. The handlers given to it change no look here; they only call a component.
  GameObject& on = AddControl(card, {.name = line.name + "On",
                                     .position = {140, line.y},
                                     .size = {200, 90},
                                     .color = kOnColor,
                                     .label = "ON",
                                     .onTap = std::move(line.turnOff)});
  GameObject& off = AddControl(card, {.name = line.name + "Off",
                                      .position = {140, line.y},
                                      .size = {200, 90},
                                      .color = kOffColor,
                                      .label = "OFF",
                                      .onTap = std::move(line.turnOn)});
  // A new switch reads ON until its component says otherwise.
  off.SetActive(false);
  return {on, off};
}

}  // namespace

// The Setting component is created first, since the HUD button and the switches capture a Ref to
// it, but its pointers are filled in last, once the window and its looks exist.
void BuildSettingsWindow(platform::Scene& scene) {
  GameObject& holder = scene.CreateObject("Settings");
  auto& setting = holder.AddComponent<Setting>();
  platform::Ref<Setting> self = &setting;
  // Without an object named HUD the window is still built, but no button is there to open it.
  if (GameObject* hud = scene.Find("HUD")) AddOpenButton(*hud, self);

  GameObject& window = AddCanvas(scene, "SettingsWindow", 40, nullptr, 700);
  window.AddComponent<PauseWhileShown>();
  // A dim backdrop over the whole game takes every tap outside the card.
  platform::Image& backdrop = AddRect(window, "Backdrop", kCentre, {0, 0}, {0, 0}).AddComponent<platform::Image>();
  // The backdrop was made with zero size at the centre. Spreading its anchors to the corners makes
  // that zero a difference from the canvas size, so it covers the whole canvas. It comes before
  // the card, which therefore lies over it.
  auto& fill = *backdrop.gameObject().GetComponent<platform::RectTransform>();
  fill.anchorMin = {0, 0};
  fill.anchorMax = {1, 1};
  backdrop.color = {0, 0, 0, 0.45f};
  GameObject& card = AddPanel(window, "SettingsCard", kCentre, {0, -20}, {620, 520}, kCardColor).gameObject();
  AddText(card, "Title", {0.5f, 1}, {0, -40}, {500, 60}, "PAUSED", 44).color = kWhite;
  // The three switches stand at 120, 20 and -80. At 90 high that leaves 10 units between
  // neighbours, and the lowest ends at -125, above the RESUME button's top edge at -155.
  const Switch music = AddSwitch(card, {.name = "Music",
                                        .title = "MUSIC",
                                        .y = 120,
                                        .turnOff =
                                            [self] {
                                              if (self) self->OffSound();
                                            },
                                        .turnOn =
                                            [self] {
                                              if (self) self->OnSound();
                                            }});
  const Switch effects = AddSwitch(card, {.name = "Effects",
                                          .title = "EFFECTS",
                                          .y = 20,
                                          .turnOff =
                                              [self] {
                                                if (self) self->OffSfx();
                                              },
                                          .turnOn =
                                              [self] {
                                                if (self) self->OnSfx();
                                              }});
  // On the holder, which is always on, so the remembered look shows before the window first opens.
  auto& vibration = holder.AddComponent<VibrationSwitch>();
  platform::Ref<VibrationSwitch> shake = &vibration;
  const Switch vibrating = AddSwitch(card, {.name = "Vibration",
                                            .title = "VIBRATION",
                                            .y = -80,
                                            .turnOff =
                                                [shake] {
                                                  if (shake) shake->TurnOff();
                                                },
                                            .turnOn =
                                                [shake] {
                                                  if (shake) shake->TurnOn();
                                                }});
  // These take the addresses of the scene objects, not of the local Switch, so they outlive this
  // function.
  vibration.on = &vibrating.on;
  vibration.off = &vibrating.off;
  // The RESUME label also picks the play icon, so changing the words here can drop the icon.
  AddControl(card, {.name = "CloseSettings",
                    .anchor = {0.5f, 0},
                    .position = {0, 60},
                    .size = {260, 90},
                    .color = {0.72f, 0.24f, 0.2f, 1},
                    .label = "RESUME",
                    .onTap = [self] {
                      if (self) self->OffSetting();
                    }});
  // Closed only after everything on it has been built; the holder stays active.
  window.SetActive(false);

  setting.CanvasSetting = &window;
  setting.Sound = &music.on;
  setting.DissSound = &music.off;
  setting.Sfx = &effects.on;
  setting.DissSfx = &effects.off;
}

}  // namespace content
