/*
 * Sells three upgrades under the same indices throughout: 0 power, 1 range, 2 capacity. Asset
 * writes each price into its label, and Price reads it back both to choose between the paid and
 * free controls and to charge the wallet, so Asset must run before CheckUpdate. Paid and video
 * purchases meet in ApplyUpgrade, which raises the level, moves the bar, refreshes the panel and
 * stores the result.
 */
#include "progression/UpdateScript.h"

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "ads/ManagerAds.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "flow/AssetManeger.h"
#include "flow/WalletMessages.h"
#include "platform/prefs_store.h"
#include "platform/tween.h"
#include "presentation/SoundManeger.h"
#include "presentation/UIManeger.h"
#include "presentation/camerafix.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::PrefsStore;

namespace {

constexpr float kSlideSeconds = 0.5f;

// A label that does not hold a price reads as one nobody can pay, so only the free control shows.
int ParsePrice(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::numeric_limits<int>::max();
  return value;
}

// Level 0 needs its own price, since 500 times 0 would make the first upgrade free; level 1 costs
// 500 and level 3 costs 1500.
std::string MoneyPrice(int level) { return level == 0 ? "200" : std::to_string(500 * level); }

}  // namespace

// Whatever is paid into the wallet may make an upgrade affordable.
void UpdateScript::Start() {
  UpdateManager = this;
  paidIn_ = platform::Channel<PaidIn>::Subscribe([this](const PaidIn&) {
    if (UpdateManager.get() == this) CheckUpdate();
  });
}

void UpdateScript::MoveTo(const platform::Vec3& position) {
  platform::Tweens::Move(transform(), position, kSlideSeconds);
}

void UpdateScript::TurnOn() {
  Asset();
  CheckUpdate();
  MoveTo(UIManeger::ins->targetPos);
  turnOff = false;
  camerafix::CameraManager->OnFix();
  // The bars come from the store because a full bar starts over at 0 while the level keeps its
  // value. CheckSlider runs afterwards, as it reads the bar.
  for (int i = 0; i < 3; ++i) Sliders[i]->SetValue(saved::Float(keys::slider(i), 0, Sliders[i]->maxValue()));
  for (int i = 0; i < 3; ++i) CheckSlider(i);
}

void UpdateScript::TurnOff() {
  if (turnOff) return;
  turnOff = true;
  camerafix::CameraManager->OffFix();
  MoveTo(UIManeger::ins->startPos);
}

void UpdateScript::Asset() {
  const PlayerManeger& levels = *PlayerManeger::Maneger;
  AssetNeed[0]->text = levels.PumpLv == 0 ? "X1" : "X2";
  AssetNeed[1]->text = MoneyPrice(levels.VacuumLv);
  AssetNeed[2]->text = MoneyPrice(levels.GarbageCapacityLv);
}

// The power label carries an X before its number, so "X2" is read from the second character on and
// gives 2. An empty label is caught first, because substr(1) on it would throw.
int UpdateScript::Price(int index) const {
  const std::string& label = AssetNeed[index]->text;
  if (index == 0)
    return label.empty() ? std::numeric_limits<int>::max() : ParsePrice(std::string_view(label).substr(1));
  return ParsePrice(label);
}

void UpdateScript::CheckUpdate() {
  const AssetManeger& wallet = *AssetManeger::Maneger;
  if (Price(0) <= wallet.screw) {
    Updates[0]->SetActive(true);
    UpdateFree[0]->SetActive(false);
  } else {
    Updates[0]->SetActive(false);
    UpdateFree[0]->SetActive(true);
    // Refreshes the flag that PowerFree tests; the cover shows once the free upgrade is spent.
    totalupdate = saved::Int(keys::totalupdate, 0, 1);
    Dissabled->SetActive(totalupdate != 0);
  }
  for (int i = 1; i < 3; ++i) {
    const bool affordable = Price(i) <= wallet.money;
    Updates[i]->SetActive(affordable);
    UpdateFree[i]->SetActive(!affordable);
  }
}

// Lights one child of the row for each step the bar has filled: at 2, children 0 and 1 pass the
// test and child 2 does not.
void UpdateScript::CheckSlider(int value) {
  platform::Transform& row = LayoutGroup[value]->transform();
  const float filled = Sliders[value]->value();
  for (std::size_t k = 0; k < row.childCount(); ++k)
    row.GetChild(k).gameObject.SetActive(filled > static_cast<float>(k));
}

void UpdateScript::Power() {
  if (AssetManeger::Maneger->SpendScrews(Price(0))) PowerUp();
}

void UpdateScript::Range() {
  if (AssetManeger::Maneger->SpendMoney(Price(1))) RangeUp();
}

void UpdateScript::GarbageCapacity() {
  if (AssetManeger::Maneger->SpendMoney(Price(2))) GarbageCapacityUp();
}

// The day's free power upgrade is spent when the video is asked for, whatever its outcome.
void UpdateScript::PowerFree() {
  if (totalupdate == 1) return;
  totalupdate = 1;
  PrefsStore::SetInt(keys::totalupdate, 1);
  platform::Ref<UpdateScript> self = this;
  ManagerAds::ins->ShowRewarded([self](bool watched) {
    if (watched && self) self->PowerUp();
  });
}

// Unlike PowerFree, this sets no flag and has no limit, so each video watched to its reward runs
// RangeUp once.
void UpdateScript::RangeFree() {
  platform::Ref<UpdateScript> self = this;
  ManagerAds::ins->ShowRewarded([self](bool watched) {
    if (watched && self) self->RangeUp();
  });
}

void UpdateScript::GarbageCapacityFree() {
  platform::Ref<UpdateScript> self = this;
  ManagerAds::ins->ShowRewarded([self](bool watched) {
    if (watched && self) self->GarbageCapacityUp();
  });
}

void UpdateScript::PowerUp() { ApplyUpgrade(0); }
void UpdateScript::RangeUp() { ApplyUpgrade(1); }
void UpdateScript::GarbageCapacityUp() { ApplyUpgrade(2); }

void UpdateScript::ApplyUpgrade(int index) {
  PlayerManeger& levels = *PlayerManeger::Maneger;
  platform::Slider& bar = *Sliders[index];
  bar.SetValue(bar.value() + 1);
  int& level = index == 0 ? levels.PumpLv : index == 1 ? levels.VacuumLv : levels.GarbageCapacityLv;
  // A level stops where the stored level is read back to, so the game never stores one it
  // would not use; the capacity only grows with its level.
  const bool rises = level < PlayerManeger::kMaxLevel;
  if (rises) level += 1;
  levels.particle->Play();
  // Raised after the level has been set, so listeners that look at PumpLv find the new value.
  if (index == 0 && CheckBush.HasSubscribers()) CheckBush.Invoke();
  if (index == 1) Vacuum::VacuumManeger->Range();
  // Uses the level already raised: reaching level 1 adds 25 and reaching level 2 adds 30.
  if (index == 2 && rises) Pump::PumpManeger->massmax += 5.0f * static_cast<float>(level) + 20.0f;
  Asset();
  // Drawn before a full bar is reset below, so the row shows the last step lit instead of going
  // dark at once.
  CheckSlider(index);
  if (bar.value() == bar.maxValue()) {
    bar.SetValue(0);
    if (index == 0) levels.PumpUpdate();
    if (index == 1) levels.VacuumUpdate();
  }
  CheckUpdate();
  SoundManeger& sound = *SoundManeger::Maneger;
  sound.PlayEffect(sound.UpDate);
  sound.PlayTap();
  // Stored after the reset, so a bar that has just filled is saved as 0 and the next TurnOn shows
  // it empty.
  PrefsStore::SetFloat(keys::slider(index), bar.value());
  const char* levelKey = index == 0 ? keys::pumpLv : index == 1 ? keys::vacuumLv : keys::garbageCapacityLv;
  PrefsStore::SetInt(levelKey, level);
}
