/*
 * Adds each taken id to the stored record and raises the stored total with it, so both survive a
 * restart; Start reads the total back.
 */
#include "disposal/ScrewManeger.h"

#include "flow/SavedKeys.h"
#include "flow/SavedValues.h"
#include "platform/prefs_store.h"
#include "progression/Request.h"

using platform::PrefsStore;

void ScrewManeger::Awake() { Maneger = this; }

void ScrewManeger::Start() {
  Maneger = this;
  totalscrewhadtake = saved::Int(keys::totalscrewhadtake, 0, saved::kIntMax);
}

void ScrewManeger::TakeScrew(float id) {
  screwhadtake = PrefsStore::GetString(keys::screwhadtake);
  // The id is cut to a whole number and ended with a slash: taking 3 and then 7 gives 3/7/.
  screwhadtake += std::to_string(static_cast<long long>(id)) + "/";
  PrefsStore::SetString(keys::screwhadtake, screwhadtake);
  totalscrewhadtake = saved::Add(totalscrewhadtake, 1);
  PrefsStore::SetInt(keys::totalscrewhadtake, totalscrewhadtake);
  // Only the exact count reports: screws beyond it complete nothing more.
  if (totalscrewhadtake == sumscrew && Request::RequestManager) Request::RequestManager->Request2Complete();
}
