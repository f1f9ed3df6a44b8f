/*
 * Keeps two stored flags for each of three requests, met and reward taken, and shows them through
 * covers, check marks and gauges. Bush and screw reports arrive over channels and end in Complete
 * or Follow, which raise the met flag through Achieve; the first two requests together end the day
 * through GameManager. The reward calls read the amount back from the panel's own label, pay it
 * and mark it taken. NextDay clears both sets of flags.
 */
#include "progression/Request.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "ads/ManagerAds.h"
#include "cleaning/BushManeger.h"
#include "cleaning/BushMessages.h"
#include "disposal/ScrewManeger.h"
#include "disposal/ScrewMessages.h"
#include "flow/AssetManeger.h"
#include "flow/Day.h"
#include "flow/GameManager.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/tween.h"
#include "presentation/SoundManeger.h"
#include "presentation/UIManeger.h"
#include "presentation/camerafix.h"
#include "progression/Client.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::PrefsStore;

namespace {

constexpr float kSlideSeconds = 0.5f;

// A count over the whole count that meets its request, shown clamped so the gauge is full from
// the clean that meets it on (over the exact share, 51 of 51.3 bushes showed 99 % on a met
// request). With nothing to count (no screws placed) the gauge stays empty instead of dividing
// by zero.
float Fill(int count, int threshold) {
  if (threshold <= 0) return 0;
  return std::clamp(static_cast<float>(count) / static_cast<float>(threshold), 0.0f, 1.0f);
}

void PlayRewardSounds() {
  SoundManeger& sounds = *SoundManeger::Maneger;
  sounds.PlayEffect(sounds.RequestComplete);
  sounds.Tap->Play();
}

}  // namespace

// The flags are loaded before the subscriptions are made, because Follow compares each report with
// them. The handlers capture this, so they are held in reports_ with the panel, and each does
// nothing once another Request has become the manager.
void Request::Start() {
  RequestManager = this;
  for (int i = 0; i < 3; ++i) CheckRequest(i);
  using platform::Channel;
  reports_ = {
      Channel<BushRequestMet>::Subscribe([this](const BushRequestMet& met) {
        if (RequestManager.get() == this) Complete(met.request);
      }),
      Channel<BushRequestFollowed>::Subscribe([this](const BushRequestFollowed& followed) {
        if (RequestManager.get() == this) Follow(followed.request, followed.met);
      }),
      Channel<ScrewRequestMet>::Subscribe([this](const ScrewRequestMet&) {
        if (RequestManager.get() == this) Request2Complete();
      }),
      Channel<ScrewRequestFollowed>::Subscribe([this](const ScrewRequestFollowed& followed) {
        if (RequestManager.get() == this) Follow(1, followed.met);
      }),
  };
}

// The two flags give three states: not met leaves the covers as they are, met but not taken lifts
// them, and taken shows them with the check mark.
void Request::CheckRequest(int i) {
  isRequestChecked[i] = saved::Int(keys::isRequestChecked(i), 0, 1);
  isRequestTake[i] = saved::Int(keys::isRequestTake(i), 0, 1);
  if (isRequestChecked[i] != 1) return;
  if (isRequestTake[i] == 0) {
    Dissabled[i]->SetActive(false);
    ButtonDissabled[i]->SetActive(false);
  } else if (isRequestTake[i] == 1) {
    ShowTaken(i);
  }
}

// The whole label has to be one number that fits an int: "4000" gives 4000, while "4,000" stops
// the parse at the comma and gives 0.
int Request::Amount(const platform::Text& label) {
  int value = 0;
  const char* begin = label.text.data();
  const char* end = begin + label.text.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end ? value : 0;
}

void Request::WriteTexts() {
  const int sumscrew = ScrewManeger::Maneger ? ScrewManeger::Maneger->sumscrew : 0;
  Request2Text->text = "<color=#11A0D1>" + std::to_string(sumscrew) + "</color> screws recovery";
  // Held at the int limit, so a day count from a damaged save still shows an amount the wallet can take.
  const long long amount = std::min<long long>(static_cast<long long>(Day::Maneger->daytotal) * 1000 + 1000,
                                               std::numeric_limits<int>::max());
  // Plain digits only, since Amount reads this label back when the reward is paid. A daytotal of 0
  // gives 1000 and one of 3 gives 4000.
  const std::string reward = std::to_string(amount);
  for (auto& money : Money) money->text = reward;
}

void Request::TurnOn() {
  WriteTexts();
  platform::Tweens::Move(transform(), UIManeger::ins->targetPos, kSlideSeconds);
  turnOff = false;
  camerafix::CameraManager->OnFix();
  CheckGauge();
}

// The early return keeps OffFix and the slide to one run per closing. turnOff starts false, so a
// call before the first TurnOn still goes through.
void Request::TurnOff() {
  if (turnOff) return;
  turnOff = true;
  camerafix::CameraManager->OffFix();
  platform::Tweens::Move(transform(), UIManeger::ins->startPos, kSlideSeconds);
}

// A missing manager gives a threshold of zero, which Fill turns into an empty gauge. Gauges 0 and
// 2 measure the same cleaned bushes against different thresholds; 45 cleaned against a threshold
// of 60 fill a gauge to 0.75.
void Request::CheckGauge() {
  const BushManeger* bushes = BushManeger::Maneger.get();
  const int cleaned = bushes ? bushes->totalbushhadclean : 0;
  const int sumscrew = ScrewManeger::Maneger ? ScrewManeger::Maneger->sumscrew : 0;
  const int taken = ScrewManeger::Maneger ? ScrewManeger::Maneger->totalscrewhadtake : 0;
  Gauge[0]->SetFillAmount(Fill(cleaned, bushes ? bushes->ShareOfBushes(80) : 0));
  Gauge[1]->SetFillAmount(Fill(taken, sumscrew));
  Gauge[2]->SetFillAmount(Fill(cleaned, bushes ? bushes->ShareOfBushes(90) : 0));
}

void Request::Achieve(int i) {
  isRequestChecked[i] = 1;
  PrefsStore::SetInt(keys::isRequestChecked(i), 1);
  Dissabled[i]->SetActive(false);
  ButtonDissabled[i]->SetActive(false);
  if (Client::ClientManeger) Client::ClientManeger->RequestComplete();
}

void Request::Request1Complete() {
  // The flag has to be raised first, as the check after it reads both flags. Whichever of requests
  // 1 and 2 comes second ends the day; request 3 has no part in it.
  Achieve(0);
  CheckAllRequestsCompleted();
}

void Request::Request2Complete() {
  Achieve(1);
  CheckAllRequestsCompleted();
}

void Request::Request3Complete() { Achieve(2); }

void Request::Complete(int i) {
  if (i == 0) Request1Complete();
  if (i == 1) Request2Complete();
  if (i == 2) Request3Complete();
}

void Request::CheckAllRequestsCompleted() {
  if (isRequestChecked[0] == 1 && isRequestChecked[1] == 1) GameManager::Maneger->DayComplete();
}

// A met request only grows from its own event, which has already passed; a flag that is set
// stays set, since lowering it could pay a collected reward twice.
void Request::Follow(int i, bool met) {
  if (!met) return;
  if (isRequestChecked[i] != 1) {
    platform::Log::Write("Saved value " + keys::isRequestChecked(i) + " = " +
                         std::to_string(PrefsStore::GetInt(keys::isRequestChecked(i))) +
                         " contradicts the map, where the request is met; the game counts it as met");
    Complete(i);
    // Complete has just lifted the covers through Achieve; a reward already taken needs them back,
    // or it would look uncollected.
    if (isRequestTake[i] == 1) ShowTaken(i);
    return;
  }
  // Reached when the flag was already set: both requests may be met while the day still counts as
  // open. The test on isdaycomplete keeps a finished day from being completed again.
  if (i < 2 && GameManager::Maneger && GameManager::Maneger->isdaycomplete == 0 && isRequestChecked[0] == 1 &&
      isRequestChecked[1] == 1) {
    platform::Log::Write("Saved value isdaycomplete = 0 contradicts requests 1 and 2, both met; the day is complete");
    CheckAllRequestsCompleted();
  }
}

void Request::ShowTaken(int i) {
  Dissabled[i]->SetActive(true);
  ButtonDissabled[i]->SetActive(true);
  Check[i]->SetActive(true);
}

void Request::Pay(int i) {
  isRequestTake[i] = 1;
  PrefsStore::SetInt(keys::isRequestTake(i), 1);
  AssetManeger::Maneger->AddReward(Amount(*Money[i]));
  ShowTaken(i);
  PlayRewardSounds();
  if (Client::ClientManeger) Client::ClientManeger->CheckInfo();
}

void Request::Reward1() { Pay(0); }

void Request::Reward2() { Pay(1); }

void Request::Reward3() {
  if (!ManagerAds::ins) return;
  // The video ends later, so the callback holds its own reference and tests it before touching the
  // panel.
  platform::Ref<Request> self = this;
  ManagerAds::ins->ShowRewarded([self](bool rewarded) {
    // Paid once, even if a second video was asked for before the first one ended.
    if (!rewarded || !self || self->isRequestTake[2] == 1) return;
    Request& panel = *self;
    panel.isRequestTake[2] = 1;
    PrefsStore::SetInt(keys::isRequestTake(2), 1);
    const int amount = Amount(*panel.Money[2]);
    panel.ShowTaken(2);
    PlayRewardSounds();
    if (Client::ClientManeger) Client::ClientManeger->CheckInfo();
    AssetManeger::Maneger->AddReward(amount);
  });
}

// Flags are cleared in memory and in the store together, so a restart does not bring back the old
// ones. The labels use daytotal as it stands now, so it must be advanced before this call for them
// to show the new day's reward.
void Request::NextDay() {
  isRequestTake = {0, 0, 0};
  isRequestChecked = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    PrefsStore::SetInt(keys::isRequestChecked(i), 0);
    PrefsStore::SetInt(keys::isRequestTake(i), 0);
    Dissabled[i]->SetActive(true);
    ButtonDissabled[i]->SetActive(true);
    Check[i]->SetActive(false);
  }
  WriteTexts();
}
