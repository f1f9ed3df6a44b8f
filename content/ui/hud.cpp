#include "content/ui/hud.h"

#include <memory>
#include <utility>

#include "cleaning/Full.h"
#include "content/objects/follow_point.h"
#include "content/ui/day_results_card.h"
#include "content/ui/goal_hud.h"
#include "content/ui/screw_indicator.h"
#include "content/ui/ui_builders.h"
#include "flow/AssetManeger.h"
#include "flow/Day.h"
#include "flow/DayComplete.h"
#include "platform/animation.h"
#include "presentation/CleaningProgress.h"
#include "presentation/CoinPopup.h"
#include "presentation/CounterBump.h"
#include "presentation/FullFlash.h"
#include "presentation/HapticFeedback.h"
#include "presentation/UIManeger.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::GameObject;

constexpr platform::Color kTextColor{1, 1, 1, 1};
// On an upright screen the day label sits between the counters and the settings button.
constexpr float kUprightDayX = 73;

// Where the coins fly to, relative to the player: the upper-left of the default camera view.
constexpr platform::Vec3 kMoneyTargetOffset{-4.9f, 8.1f, -2.8f};

std::shared_ptr<const platform::AnimatorController> FullAnimations() {
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip show("Full_Show", 0.3f, false);
  show.AddKey("Badge", AnimatedProperty::Scale, 0, {0, 0, 1});
  show.AddKey("Badge", AnimatedProperty::Scale, 0.2f, {1.15f, 1.15f, 1});
  show.AddKey("Badge", AnimatedProperty::Scale, 0.3f, {1, 1, 1});
  platform::AnimationClip hide("Full_Hide", 0.2f, false);
  hide.AddKey("Badge", AnimatedProperty::Scale, 0, {1, 1, 1});
  hide.AddKey("Badge", AnimatedProperty::Scale, 0.2f, {0, 0, 1});
  controller->AddState("Full_Hide", std::move(hide));
  controller->AddState("Full_Show", std::move(show));
  return controller;
}

std::shared_ptr<const platform::AnimatorController> DayLabelAnimation() {
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip run("Day_run", 0.6f, false);
  run.AddKey("", AnimatedProperty::Scale, 0, {0.6f, 0.6f, 1});
  run.AddKey("", AnimatedProperty::Scale, 0.3f, {1.2f, 1.2f, 1});
  run.AddKey("", AnimatedProperty::Scale, 0.6f, {1, 1, 1});
  controller->AddState("Day_run", std::move(run));
  return controller;
}

// A counter at the top-left: its icon and the number beside it.
platform::Text& AddCounter(GameObject& canvas, const std::string& name, float y, platform::Image::Shape icon,
                           platform::Color iconColor) {
  GameObject& counter = AddRect(canvas, name, {0, 1}, {150, y}, {240, 64});
  Upright(counter, {0, 1}, {136, y}, {240, 64});
  AddPanel(counter, "Back", {0.5f, 0.5f}, {0, 0}, {240, 64}, kPanelColor).raycastTarget = false;
  AddIcon(counter, "Icon", {0, 0.5f}, {36, 0}, 52, icon, iconColor);
  platform::Text& text = AddText(counter, "Value", {0.5f, 0.5f}, {24, 0}, {180, 60}, "0", 38);
  text.color = kTextColor;
  counter.AddComponent<CounterBump>().value = &text;
  return text;
}

void BuildWallet(platform::Scene& scene, GameObject& canvas) {
  platform::Text& money = AddCounter(canvas, "Money", -50, platform::Image::Shape::Coin, kGoldColor);
  money.transform().parent()->gameObject.AddComponent<CoinPopup>();
  platform::Text& screws = AddCounter(canvas, "Screws", -124, platform::Image::Shape::Screw, kScrewColor);
  GameObject& target = scene.CreateObject("MoneyTarget");
  auto& follow = target.AddComponent<FollowPoint>();
  follow.target = scene.Find("Player");
  follow.offset = kMoneyTargetOffset;
  auto& wallet = scene.CreateObject("Wallet").AddComponent<AssetManeger>();
  wallet.moneytxt = &money;
  wallet.screwtxt = &screws;
  wallet.postarget = &target;
}

// A thin bar under the day label: the share of the map cleaned today.
void BuildCleaningProgress(GameObject& canvas) {
  platform::Image& track =
      AddImage(canvas, "CleaningTrack", {0.5f, 1}, {0, -96}, {220, 10}, {0.05f, 0.12f, 0.18f, 0.9f});
  track.raycastTarget = false;
  track.cornerRadius = 5;
  Upright(track.gameObject(), {0.5f, 1}, {kUprightDayX, -96}, {220, 10});
  platform::Image& fill = AddImage(canvas, "CleaningFill", {0.5f, 1}, {0, -96}, {216, 6}, {0.45f, 0.85f, 0.4f, 1});
  fill.cornerRadius = 3;
  Upright(fill.gameObject(), {0.5f, 1}, {kUprightDayX, -96}, {216, 6});
  fill.raycastTarget = false;
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  // The marks of the client's two cleaning requests, at their shares of the bar.
  for (const auto& [name, share] : {std::pair{"Mark80", 0.8f}, std::pair{"Mark90", 0.9f}}) {
    platform::Image& mark = AddImage(fill.gameObject(), name, {share, 0.5f}, {0, 0}, {4, 16}, kTextColor);
    mark.raycastTarget = false;
  }
  canvas.AddComponent<CleaningProgress>().fill = &fill;
}

void BuildDayLabel(GameObject& canvas, DayComplete& dayComplete) {
  // A panel of its own keeps the label readable over the pale sky of the map's first view.
  platform::Image& back = AddPanel(canvas, "DayPanel", {0.5f, 1}, {0, -50}, {240, 76}, kPanelColor);
  back.raycastTarget = false;
  Upright(back.gameObject(), {0.5f, 1}, {kUprightDayX, -50}, {240, 76});
  platform::Text& label = AddText(canvas, "DayLabel", {0.5f, 1}, {0, -50}, {230, 70}, "DAY 1", 48);
  Upright(label.gameObject(), {0.5f, 1}, {kUprightDayX, -50}, {230, 70});
  label.color = kTextColor;
  auto& animator = label.gameObject().AddComponent<platform::Animator>();
  animator.controller = DayLabelAnimation();
  auto& day = label.gameObject().AddComponent<Day>();
  day.animator = &animator;
  day.dayComplete = &dayComplete;
  BuildCleaningProgress(canvas);
}

// The day's panels, as the sections of one results card.
DayComplete& BuildUiManager(GameObject& canvas) {
  auto& manager = canvas.AddComponent<UIManeger>();
  manager.canvasRect = canvas.GetComponent<platform::RectTransform>();
  // Over the HUD and the tutorial's hints: the day's end is what the player looks at.
  GameObject& days = AddCanvas(*canvas.scene(), "DayPanels", 20, nullptr, 800);
  return *BuildDayResults(days, manager).GetComponent<DayComplete>();
}

// Under every other HUD piece, and no target for taps, so the flash never blocks a control.
void BuildFullFlash(GameObject& canvas) {
  GameObject& flash = AddRect(canvas, "FullFlash", {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto& rect = *flash.GetComponent<platform::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  auto& overlay = flash.AddComponent<platform::Image>();
  overlay.color = {1, 0.2f, 0.15f, 0};
  overlay.raycastTarget = false;
  flash.AddComponent<FullFlash>().overlay = &overlay;
}

}  // namespace

void BuildFull(GameObject& canvas, const EquipmentData& equipment) {
  // At the right under the boost badge: clear of the cleaner, the counters and the hints.
  GameObject& full = AddRect(canvas, "Full", {1, 1}, {-130, -275}, {220, 70});
  Upright(full, {1, 1}, {-125, -275}, {220, 70});
  BuildCapacityMeter(full);
  platform::Image& badge = AddImage(full, "Badge", {0.5f, 0.5f}, {0, 0}, {220, 70}, equipment.fullColor);
  badge.raycastTarget = false;
  badge.cornerRadius = 35;
  badge.dropShadow = true;
  badge.transform().SetLocalScale({0, 0, 1});
  AddText(badge.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {220, 70}, "FULL", 40);
  auto& animator = full.AddComponent<platform::Animator>();
  animator.controller = FullAnimations();
  animator.SetEnabled(false);
  full.AddComponent<Full>().animator = &animator;
}

void BuildHud(platform::Scene& scene, const EquipmentData& equipment) {
  GameObject& canvas = AddCanvas(scene, "HUD", 10, nullptr, kHudWidth);
  BuildFullFlash(canvas);
  BuildFull(canvas, equipment);
  BuildWallet(scene, canvas);
  BuildScrewIndicator(canvas);
  DayComplete& dayComplete = BuildUiManager(canvas);
  BuildDayLabel(canvas, dayComplete);
  BuildGoalCard(canvas);
  BuildGoalPointer(scene);
  canvas.AddComponent<HapticFeedback>();
}

}  // namespace content
