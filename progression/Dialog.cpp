#include "progression/Dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ads/ManagerAds.h"
#include "disposal/Throwpoint.h"
#include "flow/AssetManeger.h"
#include "flow/GameManager.h"
#include "platform/prefs_store.h"
#include "presentation/SoundManeger.h"
#include "progression/Request.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::PrefsStore;

namespace {
// The largest offer that is exactly a float and an int alike.
constexpr int kMaxOffer = 1 << 30;
}  // namespace

void Dialog::Start() { DialogManeger = this; }

void Dialog::OnEnable() { SetMoney(); }

void Dialog::SetMoney() {
  const float budget = Throwpoint::throwpoint ? Throwpoint::throwpoint->moneycanspawn
                                              : saved::Float(keys::moneycanspawn, 0, std::numeric_limits<float>::max());
  const float offer = budget - static_cast<float>(AssetManeger::Maneger->moneyhadtake);
  // A budget read from a damaged save may be huge or not a number; the offer stays a whole amount.
  const float bounded = std::isnan(offer) ? 0 : std::clamp(offer, 0.0f, static_cast<float>(kMaxOffer));
  moneytxt->text = std::to_string(static_cast<int>(bounded));
}

void Dialog::Leave() {
  GameManager::Maneger->NextDay();
  gameObject().SetActive(false);
  SoundManeger::Maneger->Tap->Play();
}

void Dialog::TakeMoney() {
  if (!ManagerAds::ins) return;
  platform::Ref<Dialog> self = this;
  ManagerAds::ins->ShowRewarded([self](bool rewarded) {
    // A video that ends after the player already went on with "no thanks" must not start a
    // second change of day.
    if (!rewarded || !self || !self->gameObject().activeInHierarchy()) return;
    AssetManeger::Maneger->AddReward(Request::Amount(*self->moneytxt));
    self->Leave();
  });
}

void Dialog::LostIt() { Leave(); }
