#include "flow/GameManager.h"

#include "flow/Loading.h"
#include "flow/SavedKeys.h"
#include "flow/SavedValues.h"
#include "platform/assets.h"
#include "platform/prefs_store.h"
#include "presentation/UIManeger.h"

void GameManager::Awake() {
  Maneger = this;
  // The interlude usually outlasts the next map's load, but nothing guarantees it: a map
  // still loading is copied when it arrives rather than read half-done.
  platform::AssetHandle map = Loading::ins->prefabMap;
  platform::Ref<GameManager> self = this;
  auto copyMap = [self](platform::AssetHandle loaded) {
    if (self && loaded.Status() == platform::AsyncStatus::Succeeded) self->day = &platform::Instantiate(loaded.Result());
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
