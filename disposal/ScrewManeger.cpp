#include "disposal/ScrewManeger.h"

#include "disposal/ScrewMessages.h"
#include "platform/channel.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::PrefsStore;

// The count is read before any screw starts, since each screw found in the record adds to it.
void ScrewManeger::Awake() {
  Maneger = this;
  storedCount_ = PrefsStore::GetInt(keys::totalscrewhadtake);
  totalscrewhadtake = 0;
}

void ScrewManeger::Start() {
  Maneger = this;
  StartCoroutine(FollowRecord());
}

void ScrewManeger::CountRecorded() {
  ++recorded_;
  totalscrewhadtake = saved::Add(totalscrewhadtake, 1);
}

platform::Routine ScrewManeger::FollowRecord() {
  co_await platform::NextFrame{};
  saved::ReportCount(keys::totalscrewhadtake, storedCount_, recorded_, "screws", keys::screwhadtake);
  platform::Channel<ScrewRequestFollowed>::Publish({sumscrew > 0 && totalscrewhadtake >= sumscrew});
}

void ScrewManeger::TakeScrew(float id) {
  screwhadtake = PrefsStore::GetString(keys::screwhadtake);
  screwhadtake += std::to_string(static_cast<long long>(id)) + "/";
  PrefsStore::SetString(keys::screwhadtake, screwhadtake);
  totalscrewhadtake = saved::Add(totalscrewhadtake, 1);
  PrefsStore::SetInt(keys::totalscrewhadtake, totalscrewhadtake);
  // Only the exact count reports: screws beyond it complete nothing more.
  if (totalscrewhadtake == sumscrew) platform::Channel<ScrewRequestMet>::Publish({});
}
