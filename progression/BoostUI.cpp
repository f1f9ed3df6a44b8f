/*
 * Slides the boost panel and turns a watched video into a stored bonus. A button goes through
 * AfterVideo to Area, Speed or Capacity, which work out the bonus and pass it to Grant. Grant
 * stores it, marks the boost as taken and updates the icon and effects. CheckBoost shows a stored
 * boost again, and NextDay clears it.
 */
#include "progression/BoostUI.h"

#include <algorithm>

#include "ads/ManagerAds.h"
#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "platform/particles.h"
#include "platform/prefs_store.h"
#include "platform/tween.h"
#include "presentation/SoundManeger.h"
#include "presentation/UIManeger.h"
#include "presentation/camerafix.h"
#include "progression/Boost.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::PrefsStore;

namespace {
constexpr float kSlideSeconds = 0.5f;
}

void BoostUI::Awake() { BoostUIManager = this; }

void BoostUI::TurnOn() {
  platform::Tweens::Move(transform(), UIManeger::ins->targetPos, kSlideSeconds);
  turnOff = false;
  camerafix::CameraManager->OnFix();
}

// The flag makes repeated calls harmless, as a grant, leaving the zone and the change of day can
// each ask for this. It starts false, so the first call slides even a panel that was never opened.
void BoostUI::TurnOff() {
  if (turnOff) return;
  turnOff = true;
  camerafix::CameraManager->OffFix();
  platform::Tweens::Move(transform(), UIManeger::ins->startPos, kSlideSeconds);
}

void BoostUI::BoostArea() { AfterVideo(&BoostUI::Area); }
void BoostUI::BoostSpeed() { AfterVideo(&BoostUI::Speed); }
void BoostUI::BoostCapacity() { AfterVideo(&BoostUI::Capacity); }

// A video closed early or failed grants nothing, and the zone keeps offering.
void BoostUI::AfterVideo(void (BoostUI::*grant)()) {
  // The video's result may come after this panel is destroyed, so the callback holds a reference
  // it can test instead of a bare pointer.
  platform::Ref<BoostUI> self = this;
  ManagerAds::ins->ShowRewarded([self, grant](bool watched) {
    if (watched && self) (self.get()->*grant)();
  });
}

// Each bonus is half the figure at the moment of the grant: a massmax of 100 stores 50. The first
// argument is both the icon's index and the value kept under whatboost, so it must match the order
// of icons.
void BoostUI::Area() { Grant(0, keys::boostArea, 0.5f * Vacuum::VacuumManeger->range); }
void BoostUI::Speed() { Grant(1, keys::boostSpeed, 0.5f * Player::PlayerManager->speed); }
void BoostUI::Capacity() { Grant(2, keys::boostGC, 0.5f * Pump::PumpManeger->massmax); }

void BoostUI::Grant(int index, const char* key, float value) {
  TurnOff();
  PrefsStore::SetInt(keys::whatboost, index);
  // Set in memory as well as in the store, because the zone tests the member on entry and loads
  // the store only in CheckBoost.
  Boost::BoostManager->ishasboost = 1;
  PrefsStore::SetInt(keys::ishasboost, 1);
  PrefsStore::SetFloat(key, value);
  // The sphere is widened now rather than at the next range upgrade: the player has just
  // watched a video for it.
  if (index == 0) Vacuum::VacuumManeger->Range();
  Boost::BoostManager->OffFx();
  SoundManeger::Maneger->PlayTap();
  icons[index]->SetActive(true);
  PlayerManeger::Maneger->particleboost->Play();
}

void BoostUI::CheckBoost() {
  // The bounds passed are the first and last index of icons, since the result indexes the array
  // directly.
  icons[saved::Int(keys::whatboost, 0, static_cast<int>(icons.size()) - 1)]->SetActive(true);
  PlayerManeger::Maneger->particleboost->Play();
}

// Hides every icon; Grant or CheckBoost shows one again.
void BoostUI::SetIcon() {
  for (auto& icon : icons) icon->SetActive(false);
}

void BoostUI::NextDay() {
  // Without a boost zone nothing is cleared, the stored values included.
  if (!Boost::BoostManager) return;
  PrefsStore::SetFloat(keys::boostArea, 0.0f);
  PrefsStore::SetFloat(keys::boostSpeed, 0.0f);
  PrefsStore::SetFloat(keys::boostGC, 0.0f);
  PlayerManeger::Maneger->particleboost->Stop();
  PrefsStore::SetInt(keys::ishasboost, 0);
  SetIcon();
  // A cleared area boost narrows the sphere at once, as it was widened at once.
  if (Vacuum::VacuumManeger) Vacuum::VacuumManeger->Range();
}
