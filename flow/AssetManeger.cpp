/*
 * Keeps the player's money and screw balances, copying each change to its label and to the saved
 * preferences. Start loads the saved values, income goes through saved::Add, and spending is
 * refused when the balance cannot cover it.
 */
#include "flow/AssetManeger.h"

#include <string>

#include "flow/WalletMessages.h"
#include "platform/channel.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

void AssetManeger::Awake() { Maneger = this; }

void AssetManeger::Start() {
  money = saved::Int(keys::money, 0, saved::kIntMax);
  screw = saved::Int(keys::screw, 0, saved::kIntMax);
  moneyhadtake = saved::Int(keys::moneyhadtake, 0, saved::kIntMax);
  moneytxt->text = std::to_string(money);
  screwtxt->text = std::to_string(screw);
}

void AssetManeger::AddMoney(int value) {
  money = saved::Add(money, value);
  moneytxt->text = std::to_string(money);
  // Coins are counted at their face value, whatever the caller paid.
  moneyhadtake = saved::Add(moneyhadtake, 100);
  // Sent after the balance and its label are updated, so a listener sees the new amount.
  platform::Channel<PaidIn>::Publish({});
  platform::PrefsStore::SetInt(keys::moneyhadtake, moneyhadtake);
  platform::PrefsStore::SetInt(keys::money, money);
}

void AssetManeger::AddScrew() {
  screw = saved::Add(screw, 1);
  screwtxt->text = std::to_string(screw);
  platform::Channel<ScrewPaidIn>::Publish({});
  platform::Channel<PaidIn>::Publish({});
  platform::PrefsStore::SetInt(keys::screw, screw);
}

// Resets the counters of the day's takings and cleaning, while the money and screw balances carry
// over.
void AssetManeger::NextDay() {
  moneyhadtake = 0;
  platform::PrefsStore::SetInt(keys::moneyhadtake, 0);
  platform::PrefsStore::SetFloat(keys::moneycanspawn, 0.0f);
  platform::PrefsStore::SetInt(keys::totalbushhadclean, 0);
  platform::PrefsStore::SetInt(keys::totalscrewhadtake, 0);
  platform::PrefsStore::DeleteKey(keys::bushhadclean);
  platform::PrefsStore::DeleteKey(keys::screwhadtake);
}

// Unlike AddMoney, this leaves moneyhadtake alone and publishes nothing.
void AssetManeger::AddReward(int amount) {
  money = saved::Add(money, amount);
  moneytxt->text = std::to_string(money);
  platform::PrefsStore::SetInt(keys::money, money);
}

bool AssetManeger::SpendMoney(int price) {
  // A negative price would add money when subtracted. A price equal to the balance passes: 50 out
  // of 50 leaves 0.
  if (price < 0 || price > money) return false;
  money -= price;
  moneytxt->text = std::to_string(money);
  platform::PrefsStore::SetInt(keys::money, money);
  return true;
}

bool AssetManeger::SpendScrews(int price) {
  if (price < 0 || price > screw) return false;
  screw -= price;
  screwtxt->text = std::to_string(screw);
  platform::PrefsStore::SetInt(keys::screw, screw);
  return true;
}
