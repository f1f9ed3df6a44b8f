/*
 * Boots the game: StartUp restores the map index, runs the bar beside the map load and opens the
 * game scene after that load. Later days go through NextDay, which advances the index and leaves a
 * new load running in prefabMap.
 */
#include "flow/Loading.h"

#include "platform/prefs_store.h"
#include "platform/time.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

void Loading::Awake() { StartCoroutine(StartUp()); }

platform::Routine Loading::StartUp() {
  ins = this;
  platform::Application::SetTargetFrameRate(60);
  platform::SceneManager::DontDestroyOnLoad(gameObject());
  Daytotal = saved::Int(keys::daytotal, 0, kLastMap);
  StartCoroutine(RunBar());
  prefabMap = platform::Addressables::LoadAssetAsync(MapAddress(Daytotal));
  if (!prefabMap.IsDone()) co_await prefabMap;
  platform::Ref<Loading> self = this;
  prefabMap.Completed([self](const platform::AssetHandle& handle) {
    if (self) self->LoadScene(handle);
  });
}

void Loading::LoadScene(const platform::AssetHandle&) {
  barloading->SetFillAmount(1);
  platform::SceneManager::LoadScene("GameDay");
  backGround->SetActive(false);
}

platform::Routine Loading::RunBar() {
  const float duration = 4.0f;
  float timer = 0;
  do {
    timer = timer + platform::Time::DeltaTime();
    if (barloading) barloading->SetFillAmount(timer / duration);
    co_await platform::NextFrame{};
  } while (timer < duration);
}

// The new index is not saved here but in GameManager::NextDay, so a game closed in between
// restarts on the finished map and advances again.
void Loading::NextDay() {
  Daytotal = Daytotal + 1;
  // After map 9 comes map 1, not 0. The pump level stored here is read back by
  // GameManager::SetNewDay.
  if (Daytotal > kLastMap) {
    Daytotal = 1;
    platform::PrefsStore::SetInt(keys::pumpLv, 2);
  }
  LoadMap();
}

void Loading::LoadMap() { prefabMap = platform::Addressables::LoadAssetAsync(MapAddress(Daytotal)); }
