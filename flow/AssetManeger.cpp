#include "flow/AssetManeger.h"

#include <algorithm>
#include <limits>
#include <string>

#include "disposal/Getscrew.h"
#include "flow/SavedKeys.h"
#include "platform/prefs_store.h"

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
  platform::PrefsStore::SetInt(keys::moneyhadtake, moneyhadtake);
  platform::PrefsStore::SetInt(keys::money, money);
}

void AssetManeger::AddScrew() {
  screw += 1;
  screwtxt->text = std::to_string(screw);
  if (Getscrew::getscrew) Getscrew::getscrew->TurnOn();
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

void AssetManeger::AddReward(int amount) {
  const long long total = static_cast<long long>(money) + amount;
  money = static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  moneytxt->text = std::to_string(money);
  platform::PrefsStore::SetInt(keys::money, money);
}
