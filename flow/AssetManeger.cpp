#include "flow/AssetManeger.h"

#include <string>

#include "flow/SavedKeys.h"
#include "platform/prefs_store.h"
#include "progression/UpdateScript.h"

void AssetManeger::Awake() { Maneger = this; }

void AssetManeger::Start() {
  money = platform::PrefsStore::GetInt(keys::money);
  screw = platform::PrefsStore::GetInt(keys::screw);
  moneyhadtake = platform::PrefsStore::GetInt(keys::moneyhadtake);
  moneytxt->text = std::to_string(money);
  screwtxt->text = std::to_string(screw);
}

void AssetManeger::AddMoney(int value) {
  money += value;
  moneytxt->text = std::to_string(money);
  // Coins are counted at their face value, whatever the caller paid.
  moneyhadtake += 100;
  if (UpdateScript::UpdateManager) UpdateScript::UpdateManager->CheckUpdate();
  platform::PrefsStore::SetInt(keys::moneyhadtake, moneyhadtake);
  platform::PrefsStore::SetInt(keys::money, money);
}

void AssetManeger::AddScrew() {
  screw += 1;
  screwtxt->text = std::to_string(screw);
  if (UpdateScript::UpdateManager) UpdateScript::UpdateManager->CheckUpdate();
  platform::PrefsStore::SetInt(keys::screw, screw);
}

void AssetManeger::NextDay() {
  moneyhadtake = 0;
  platform::PrefsStore::SetInt(keys::moneyhadtake, 0);
  platform::PrefsStore::SetFloat(keys::moneycanspawn, 0.0f);
  platform::PrefsStore::SetInt(keys::totalbushhadclean, 0);
  platform::PrefsStore::SetInt(keys::totalscrewhadtake, 0);
  platform::PrefsStore::DeleteKey(keys::bushhadclean);
  platform::PrefsStore::DeleteKey(keys::screwhadtake);
}
