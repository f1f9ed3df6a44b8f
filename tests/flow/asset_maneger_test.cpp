/*
 * Checks the wallet: how it loads balances from the store, shows them on two labels, and writes
 * changes back. The tests fill PrefsStore first, then build a wallet with MakeWallet, because the
 * stored values are picked up while it starts. Later assertions compare the component's fields,
 * its label text and the store, which have to agree after each change.
 */
#include <gtest/gtest.h>

#include "flow/AssetManeger.h"
#include "platform/prefs_store.h"
#include "platform/ui.h"
#include "saved/SavedKeys.h"
#include "tests/support/harness.h"

using platform::GameObject;
using platform::PrefsStore;

namespace {

class AssetManegerTest : public ::testing::Test {
protected:
  // Builds the wallet with its two labels, then steps once so it can start and fill them. It may
  // be called again within a test: the returned reference comes from the static Maneger, which by
  // then points to the newer wallet.
  AssetManeger& MakeWallet() {
    h.Make("Wallet", [&](GameObject& o) {
      auto& money = h.scene().CreateObject("Money", &o.transform).AddComponent<platform::Text>();
      auto& screws = h.scene().CreateObject("Screws", &o.transform).AddComponent<platform::Text>();
      auto& wallet = o.AddComponent<AssetManeger>();
      wallet.moneytxt = &money;
      wallet.screwtxt = &screws;
    });
    h.Step();
    return *AssetManeger::Maneger;
  }
  testing_support::Harness h;
};

TEST_F(AssetManegerTest, ShowsTheStoredBalancesOrZero) {
  AssetManeger& fresh = MakeWallet();
  EXPECT_EQ(fresh.moneytxt->text, "0");
  EXPECT_EQ(fresh.screwtxt->text, "0");

  // Written after the first wallet started, so only a newly made one is expected to show these
  // values.
  PrefsStore::SetInt(keys::money, 1250);
  PrefsStore::SetInt(keys::screw, 7);
  PrefsStore::SetInt(keys::moneyhadtake, 300);
  AssetManeger& resumed = MakeWallet();
  EXPECT_EQ(resumed.moneytxt->text, "1250");
  EXPECT_EQ(resumed.screwtxt->text, "7");
  EXPECT_EQ(resumed.moneyhadtake, 300);
}

TEST_F(AssetManegerTest, AddMoneyCountsEveryCoinAsAHundredWhateverItPays) {
  AssetManeger& wallet = MakeWallet();
  for (int coin = 0; coin < 10; ++coin) wallet.AddMoney(100);
  // The eleven calls pay 10 x 100 + 50 = 1050, but the pickup total grows by 100 a call whatever
  // the amount, giving 11 x 100 = 1100.
  wallet.AddMoney(50);
  EXPECT_EQ(wallet.money, 1050);
  EXPECT_EQ(wallet.moneyhadtake, 1100);
  EXPECT_EQ(wallet.moneytxt->text, "1050");
  EXPECT_EQ(PrefsStore::GetInt(keys::money), 1050);
  EXPECT_EQ(PrefsStore::GetInt(keys::moneyhadtake), 1100);
}

TEST_F(AssetManegerTest, AddScrewIsStoredAtOnce) {
  AssetManeger& wallet = MakeWallet();
  wallet.AddScrew();
  EXPECT_EQ(wallet.screwtxt->text, "1");
  EXPECT_EQ(PrefsStore::GetInt(keys::screw), 1);
}

TEST_F(AssetManegerTest, NextDayClearsTheDaysPickupsAndKeepsTheBalances) {
  PrefsStore::SetInt(keys::money, 900);
  PrefsStore::SetInt(keys::screw, 4);
  PrefsStore::SetInt(keys::moneyhadtake, 600);
  PrefsStore::SetFloat(keys::moneycanspawn, 800);
  PrefsStore::SetInt(keys::totalbushhadclean, 40);
  PrefsStore::SetInt(keys::totalscrewhadtake, 3);
  PrefsStore::SetInt(keys::totalmassbush, 240);
  PrefsStore::SetString(keys::bushhadclean, "1/2/3/");
  PrefsStore::SetString(keys::screwhadtake, "0/1/");
  AssetManeger& wallet = MakeWallet();

  wallet.NextDay();

  EXPECT_EQ(wallet.moneyhadtake, 0);
  EXPECT_EQ(PrefsStore::GetInt(keys::moneyhadtake), 0);
  EXPECT_EQ(PrefsStore::GetFloat(keys::moneycanspawn), 0.0f);
  EXPECT_EQ(PrefsStore::GetInt(keys::totalbushhadclean), 0);
  EXPECT_EQ(PrefsStore::GetInt(keys::totalscrewhadtake), 0);
  // The two record strings are removed from the store, not set to zero like the counters above.
  EXPECT_FALSE(PrefsStore::HasKey(keys::bushhadclean));
  EXPECT_FALSE(PrefsStore::HasKey(keys::screwhadtake));
  EXPECT_EQ(PrefsStore::GetInt(keys::money), 900);
  EXPECT_EQ(PrefsStore::GetInt(keys::screw), 4);
  // This total is not among the values cleared for the day, so it keeps its 240 along with the
  // balances.
  EXPECT_EQ(PrefsStore::GetInt(keys::totalmassbush), 240);
}

TEST_F(AssetManegerTest, APurchaseIsTakenOnlyWhenTheWalletHoldsThePrice) {
  PrefsStore::SetInt(keys::money, 600);
  PrefsStore::SetInt(keys::screw, 2);
  AssetManeger& wallet = MakeWallet();

  EXPECT_TRUE(wallet.SpendMoney(500));
  // The first purchase left 600 - 500 = 100, so the same price is now refused and the balance
  // stays at 100.
  EXPECT_FALSE(wallet.SpendMoney(500));
  // A negative price is refused; subtracting it would pay money out.
  EXPECT_FALSE(wallet.SpendMoney(-100));
  // A price equal to the balance is accepted and leaves zero.
  EXPECT_TRUE(wallet.SpendScrews(2));
  EXPECT_FALSE(wallet.SpendScrews(1));

  EXPECT_EQ(wallet.moneytxt->text, "100");
  EXPECT_EQ(PrefsStore::GetInt(keys::money), 100);
  EXPECT_EQ(wallet.screwtxt->text, "0");
  EXPECT_EQ(PrefsStore::GetInt(keys::screw), 0);
}

}  // namespace
