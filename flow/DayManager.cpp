/*
 * Publishes the map's state number and day text at start, and plays the camera presentation as two
 * chained routines: Presentation moves the camera up and starts Return, which moves it down and
 * stores a flag. While that flag is 1, Awake shows the asset at once and skips both routines.
 */
#include "flow/DayManager.h"

#include <cstdint>
#include <string>

#include "flow/Day.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "presentation/UIManeger.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

void DayManager::Awake() {
  ins = this;
  ChangeCam();
}

void DayManager::Start() {
  platform::PrefsStore::SetInt(keys::state, state);
  const std::string number = std::to_string(std::int64_t(Day::Maneger->daytotal) + 1);
  // Pads to at least three digits: 4 finished days give 005. The size test keeps the unsigned
  // subtraction from wrapping on longer numbers.
  level = std::string(number.size() < 3 ? 3 - number.size() : 0, '0') + number;
  if (platform::PrefsStore::GetInt(keys::START_LEVEL) == 0) platform::PrefsStore::SetInt(keys::START_LEVEL, 1);
}

void DayManager::ChangeCam() {
  if (changeCam == camerafix::select::none) return;
  ischangecam = saved::Int(keys::ischangecam, 0, 1);
  if (ischangecam == 1) {
    asset->SetActive(true);
  } else if (ischangecam == 0) {
    asset->SetActive(false);
    animator->SetEnabled(true);
    StartCoroutine(Presentation());
  }
}

void DayManager::CamRestart() { StartCoroutine(Return()); }

platform::Routine DayManager::Presentation() {
  // Taps stay off until Return ends, about five seconds later: 1 + 2 here, 2 there.
  if (UIManeger::ins) UIManeger::ins->TurnOffTapInput();
  co_await platform::WaitForSeconds{1};
  camerafix::CameraManager->CamUp(static_cast<int>(changeCam));
  co_await platform::WaitForSeconds{2};
  StartCoroutine(Return());
}

platform::Routine DayManager::Return() {
  co_await platform::WaitForSeconds{2};
  camerafix::CameraManager->CamDown(static_cast<int>(changeCam));
  asset->SetActive(true);
  animator->SetEnabled(false);
  ischangecam = 1;
  platform::PrefsStore::SetInt(keys::ischangecam, 1);
  if (UIManeger::ins) UIManeger::ins->TurnOnTapInput();
}
