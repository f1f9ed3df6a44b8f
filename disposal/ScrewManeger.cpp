#include "disposal/ScrewManeger.h"

#include "flow/SavedKeys.h"
#include "platform/prefs_store.h"
#include "progression/Request.h"

using platform::PrefsStore;

void ScrewManeger::Awake() { Maneger = this; }

void ScrewManeger::Start() {
  Maneger = this;
  totalscrewhadtake = PrefsStore::GetInt(keys::totalscrewhadtake);
}

void ScrewManeger::TakeScrew(float id) {
  screwhadtake = PrefsStore::GetString(keys::screwhadtake);
  screwhadtake += std::to_string(static_cast<long long>(id)) + "/";
  PrefsStore::SetString(keys::screwhadtake, screwhadtake);
  totalscrewhadtake += 1;
  PrefsStore::SetInt(keys::totalscrewhadtake, totalscrewhadtake);
  // Only the exact count reports: screws beyond it complete nothing more.
  if (totalscrewhadtake == sumscrew && Request::RequestManager) Request::RequestManager->Request2Complete();
}
