#include "flow/GameManager.h"

#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "flow/AssetManeger.h"
#include "flow/Day.h"
#include "flow/DayManager.h"
#include "flow/Loading.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "presentation/SoundManeger.h"
#include "presentation/UIManeger.h"
#include "progression/BoostUI.h"
#include "progression/Request.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::PrefsStore;

void GameManager::Awake() {
  Maneger = this;
  CopyMapWhenLoaded();
}

// The interlude usually outlasts the next map's load, and the in-place change of day usually
// comes long after it, but nothing guarantees either: a map still loading is copied when it
// arrives rather than read half-done, and a failed load leaves the old map in place.
void GameManager::CopyMapWhenLoaded() {
  platform::AssetHandle map = Loading::ins->prefabMap;
  platform::Ref<GameManager> self = this;
  auto copyMap = [self](const platform::AssetHandle& loaded) {
    if (!self || loaded.Status() != platform::AsyncStatus::Succeeded) return;
    if (self->day) self->day->SetActive(false);
    self->day = &platform::Instantiate(loaded.Result());
  };
  if (map.IsDone()) {
    copyMap(map);
  } else {
    map.Completed(copyMap);
  }
}

void GameManager::Start() { CheckDayComplete(); }

void GameManager::CheckDayComplete() {
  isdaycomplete = saved::Int(keys::isdaycomplete, 0, 1);
  if (isdaycomplete == 0) return;
  UIManeger::ins->Nextday->SetActive(true);
  Loading::ins->NextDay();
}

void GameManager::DayComplete() {
  if (PrefsStore::GetInt(keys::PASS_LEVEL_) == 0) {
    PrefsStore::SetInt(keys::PASS_LEVEL_, 1);
    platform::Log::Write("PASS_LEVEL_" + DayManager::ins->level);
  }
  // A day already complete has already advanced the map index; advancing it again would
  // skip a map, so a second completion only brings the next-day panel back.
  if (isdaycomplete != 0) {
    UIManeger::ins->Nextday->SetActive(true);
    return;
  }
  Loading::ins->NextDay();
  UIManeger::ins->Daycomplete->SetActive(true);
  if (particle) particle->Play();
  isdaycomplete = 1;
  PrefsStore::SetInt(keys::isdaycomplete, 1);
}

void GameManager::NextDay() {
  PrefsStore::SetInt(keys::START_LEVEL, 0);
  PrefsStore::SetInt(keys::PASS_LEVEL_, 0);
  PrefsStore::SetInt(keys::daytotal, Loading::ins->Daytotal);
  AssetManeger::Maneger->NextDay();
  Day::Maneger->NextDay();
  Request::RequestManager->NextDay();
  UIManeger::ins->NextDay();
  BoostUI::BoostUIManager->NextDay();
  isdaycomplete = 0;
  PrefsStore::SetInt(keys::isdaycomplete, 0);
  PrefsStore::SetInt(keys::ischangecam, 0);
  if (DayManager::ins->ischangeScene) {
    platform::SceneManager::LoadScene("NextDay");
    return;
  }
  SetNewDay();
}

void GameManager::SetNewDay() {
  CopyMapWhenLoaded();
  SoundManeger::Maneger->Tap->Play();
  PrefsStore::SetInt(keys::totalupdate, 0);
  Player::PlayerManager->SetStart();
  Pump::PumpManeger->SetBags();
  PlayerManeger::Maneger->PumpLv = saved::Int(keys::pumpLv, 0, PlayerManeger::kMaxLevel);
}
