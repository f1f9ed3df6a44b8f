/*
 * Exercises the upgrade panel against the wallet, the levels and the store. Power is paid in
 * screws, range and capacity in money, and each row shows either its buy control or its free one,
 * depending on whether the wallet covers the price. A bought upgrade or a watched video raises the
 * level and its bar, and the tests call that last step directly through PowerUp, RangeUp and
 * GarbageCapacityUp. Index 0 is power, 1 is range and 2 is capacity throughout the panel's arrays.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cleaning/Bush.h"
#include "cleaning/Vacuum.h"
#include "content/readers/game_data.h"
#include "engine/ui_system.h"
#include "flow/GameManager.h"
#include "platform/prefs_store.h"
#include "platform/rendering.h"
#include "platform/scene.h"
#include "presentation/UIManeger.h"
#include "saved/SavedKeys.h"
#include "tests/progression/progression_game.h"

using platform::PrefsStore;
using testing_support::ProgressionGame;

namespace {

// Upgrades per tier of power, range and capacity, as the shipped content sets them.
const std::array<int, 3>& BarLengths() {
  // A static local, so the content is loaded once, at the first call, and the returned reference
  // stays valid afterwards.
  static const std::array<int, 3> bars = content::LoadGameData().game.upgradeBars;
  return bars;
}

std::vector<std::string> Prices(UpdateScript& panel) {
  return {panel.AssetNeed[0]->text, panel.AssetNeed[1]->text, panel.AssetNeed[2]->text};
}

TEST(UpdateScriptTest, PricesFollowTheLevels) {
  struct Case {
    int level;
    std::vector<std::string> prices;
  };
  // The first power level costs one screw and the later ones shown cost two. The money prices
  // start at 200 and then go by 500 times the level, so level 3 asks 1500.
  for (const Case& c : {Case{0, {"X1", "200", "200"}}, Case{1, {"X2", "500", "500"}}, Case{2, {"X2", "1000", "1000"}},
                        Case{3, {"X2", "1500", "1500"}}}) {
    ProgressionGame game([&] {
      PrefsStore::SetInt(keys::pumpLv, c.level);
      PrefsStore::SetInt(keys::vacuumLv, c.level);
      PrefsStore::SetInt(keys::garbageCapacityLv, c.level);
    });
    game.panel().TurnOn();
    EXPECT_EQ(Prices(game.panel()), c.prices) << "level " << c.level;
    EXPECT_EQ(game.panel().Price(1), c.level == 0 ? 200 : 500 * c.level);
  }
}

TEST(UpdateScriptTest, AScrewShowsTheBuyControlAndBuyingPowerSpendsIt) {
  ProgressionGame game;
  game.panel().TurnOn();
  EXPECT_FALSE(game.buyShown(0));
  EXPECT_TRUE(game.freeShown(0));

  game.wallet().AddScrew();
  EXPECT_TRUE(game.buyShown(0));
  EXPECT_FALSE(game.freeShown(0));

  game.panel().Power();
  EXPECT_EQ(game.wallet().screw, 0);
  EXPECT_EQ(game.wallet().screwtxt->text, "0");
  EXPECT_EQ(PrefsStore::GetInt(keys::screw), 0);
  EXPECT_EQ(game.levels().PumpLv, 1);
  EXPECT_EQ(PrefsStore::GetInt(keys::pumpLv), 1);
  EXPECT_EQ(game.panel().AssetNeed[0]->text, "X2");
  // No screws are left and the next level asks for two, so the buy control goes again.
  EXPECT_FALSE(game.buyShown(0));
}

// The wallet re-checks the panel even while it is away, so it is right when it slides up.
TEST(UpdateScriptTest, AMoneyGainSwapsTheControlsAtOnceEvenWhileThePanelIsAway) {
  ProgressionGame game;
  ASSERT_TRUE(game.panel().turnOff);
  // 100 is short of the 200 asked, so the free control shows; the second 100 meets the price
  // exactly, which is enough to buy.
  game.wallet().AddMoney(100);
  EXPECT_TRUE(game.freeShown(1));
  game.wallet().AddMoney(100);
  EXPECT_TRUE(game.buyShown(1));
  EXPECT_TRUE(game.buyShown(2));
  EXPECT_FALSE(game.freeShown(2));

  game.panel().TurnOn();
  game.panel().Range();
  EXPECT_EQ(game.wallet().money, 0);
  EXPECT_EQ(PrefsStore::GetInt(keys::money), 0);
  EXPECT_EQ(game.panel().AssetNeed[1]->text, "500");
  EXPECT_TRUE(game.freeShown(1));
}

// A wallet that covers one level but not the next: after the first buy the panel must ask the
// new price, not the one just paid.
struct BuyCase {
  // Names the test and also the button, as "Buy" is put in front of it to find what to tap.
  const char* upgrade;
  int index;
  std::function<void(AssetManeger&)> fill;
  // Reads the currency this upgrade is paid in, screws for power and money for the others.
  std::function<int(const AssetManeger&)> left;
  // Must be less than the second level's price: 2 screws less 1 leaves 1 of the 2 needed, and 600
  // less 200 leaves 400 of the 500 needed.
  int leftAfterOneBuy;
};

class UpdateScriptBuyTest : public ::testing::TestWithParam<BuyCase> {};

TEST_P(UpdateScriptBuyTest, TheBuyControlGoesOnceTheNextLevelCostsMoreThanIsLeft) {
  const BuyCase& c = GetParam();
  ProgressionGame game;
  c.fill(game.wallet());
  game.panel().TurnOn();
  // Lets the panel finish sliding up before its buttons are tapped.
  game.Wait(0.6);
  platform::UiSystem& taps = game.game.h.world().ui();
  const std::string buy = std::string("Buy") + c.upgrade;
  // Goes through the UI system instead of calling the panel, so a button that is hidden does not
  // take the tap. That is what the second tap below relies on.
  ASSERT_TRUE(taps.TapObject(buy).clicked);
  EXPECT_EQ(c.left(game.wallet()), c.leftAfterOneBuy);
  EXPECT_FALSE(game.buyShown(c.index));
  EXPECT_TRUE(game.freeShown(c.index));
  EXPECT_FALSE(taps.TapObject(buy).clicked);
  EXPECT_EQ(c.left(game.wallet()), c.leftAfterOneBuy) << "a second tap spent what the wallet does not hold";
}

INSTANTIATE_TEST_SUITE_P(Upgrades, UpdateScriptBuyTest,
                         ::testing::Values(BuyCase{"Power", 0,
                                                   [](AssetManeger& wallet) {
                                                     wallet.AddScrew();
                                                     wallet.AddScrew();
                                                   },
                                                   [](const AssetManeger& wallet) { return wallet.screw; }, 1},
                                           BuyCase{"Range", 1, [](AssetManeger& wallet) { wallet.AddMoney(600); },
                                                   [](const AssetManeger& wallet) { return wallet.money; }, 400},
                                           BuyCase{"Capacity", 2, [](AssetManeger& wallet) { wallet.AddMoney(600); },
                                                   [](const AssetManeger& wallet) { return wallet.money; }, 400}),
                         [](const auto& info) { return std::string(info.param.upgrade); });

TEST(UpdateScriptTest, ThreeCapacityUpgradesAdd25Then30Then35) {
  ProgressionGame game;
  std::vector<float> steps;
  for (int i = 0; i < 3; ++i) {
    const float before = game.pump().massmax;
    // Raises the level although the wallet is empty; payment belongs to the buying calls such as
    // Range.
    game.panel().GarbageCapacityUp();
    steps.push_back(game.pump().massmax - before);
  }
  // Whole numbers this small are exact in a float, so the differences can be compared without a
  // tolerance.
  EXPECT_EQ(steps, (std::vector<float>{25, 30, 35}));
  EXPECT_EQ(PrefsStore::GetInt(keys::garbageCapacityLv), 3);
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::slider(2)), 3);
}

// The store reads levels back up to 10 000, so an upgrade at that level leaves it there, and
// the capacity, which grows with its level, with it.
TEST(UpdateScriptTest, LevelsStopWhereTheStoreReadsThemBack) {
  ProgressionGame game([] {
    for (const char* key : {keys::pumpLv, keys::vacuumLv, keys::garbageCapacityLv}) PrefsStore::SetInt(key, 10000);
  });
  // Read after the game has loaded level 10000, so the comparison needs no figure for the capacity
  // itself.
  const float capacity = game.pump().massmax;
  game.panel().PowerUp();
  game.panel().RangeUp();
  game.panel().GarbageCapacityUp();
  for (const char* key : {keys::pumpLv, keys::vacuumLv, keys::garbageCapacityLv})
    EXPECT_EQ(PrefsStore::GetInt(key), 10000) << key;
  EXPECT_EQ(game.pump().massmax, capacity);
}

TEST(UpdateScriptTest, TheSegmentsShowTheBarsValue) {
  ProgressionGame game([] { PrefsStore::SetFloat(keys::slider(1), 2); });
  game.panel().TurnOn();
  platform::Transform& row = game.panel().LayoutGroup[1]->transform();
  // One segment for each upgrade the bar holds; with a stored value of 2 the first two are lit and
  // the rest are dark.
  ASSERT_EQ(row.childCount(), static_cast<std::size_t>(BarLengths()[1]));
  std::vector<bool> shown, expected;
  for (std::size_t k = 0; k < row.childCount(); ++k) {
    shown.push_back(row.GetChild(k).gameObject.activeSelf());
    expected.push_back(k < 2);
  }
  EXPECT_EQ(shown, expected);
}

// The content sets how many upgrades fill each bar; the last one of a bar swaps the model.
TEST(UpdateScriptTest, AFullBarEmptiesItselfAndSwapsTheModelWithTheBagsCarried) {
  const int power = BarLengths()[0];
  const int range = BarLengths()[1];
  ProgressionGame game([] { PrefsStore::SetInt(keys::totalbag, 2); });
  game.panel().TurnOn();
  // A copy, not a reference, so that it still holds the old list after the pump's model has been
  // swapped.
  const auto bags = game.pump().prefabBags;
  ASSERT_EQ(bags.size(), 2u);
  // Stops one upgrade short of a full bar, where the model must still be the first one.
  for (int i = 0; i < power - 1; ++i) game.panel().PowerUp();
  EXPECT_EQ(game.levels().pumpIndex, 0);
  game.panel().PowerUp();
  EXPECT_EQ(game.panel().Sliders[0]->value(), 0);
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::slider(0)), 0);
  EXPECT_EQ(game.levels().pumpIndex, 1);
  // The bar starts again from 0, but the level keeps counting and equals the number of upgrades
  // bought so far.
  EXPECT_EQ(game.levels().PumpLv, power);
  game.Wait(0.1);
  EXPECT_EQ(game.levels().pump->name, "pumplv1");
  EXPECT_EQ(game.pump().prefabBags, bags);

  for (int i = 0; i < range - 1; ++i) game.panel().RangeUp();
  EXPECT_EQ(game.levels().vacuumIndex, 0);
  game.panel().RangeUp();
  EXPECT_EQ(game.levels().vacuumIndex, 1);
  EXPECT_EQ(game.panel().Sliders[1]->value(), 0);
  game.Wait(0.1);
  // The swapped vacuum must take its radius from the level reached, not begin again at that of
  // level 0.
  EXPECT_FLOAT_EQ(game.vacuum().collider->radius, Vacuum::CalculateValue(range));
}

TEST(UpdateScriptTest, APowerUpgradeLetsATooStrongBushBeCleaned) {
  ProgressionGame game;
  std::vector<Bush*> strong;
  // Held in a std::function and captured by reference so that it can call itself for the children.
  // It gathers active bushes of level 1, which a pump at level 0 cannot clean.
  std::function<void(platform::GameObject&)> collect = [&](platform::GameObject& o) {
    if (auto* bush = o.GetComponent<Bush>(); bush && bush->level == 1 && o.activeSelf()) strong.push_back(bush);
    for (std::size_t i = 0; i < o.transform.childCount(); ++i) collect(o.transform.GetChild(i).gameObject);
  };
  collect(*GameManager::Maneger->day);
  // Stops the test here if the map has no such bush, since calling front() on an empty vector is
  // undefined.
  ASSERT_FALSE(strong.empty());
  Bush& bush = *strong.front();
  EXPECT_EQ(bush.bushRenderer->material, bush.BlackMaterial);
  bush.CleanBush(bush.transform().position(), true);
  EXPECT_TRUE(bush.gameObject().GetComponent<platform::Collider>()->enabled());  // too strong: untouched

  game.panel().PowerUp();
  // There is no Wait after the upgrade, so PowerUp itself has to give the bush its own material
  // back.
  EXPECT_EQ(bush.bushRenderer->material, bush.OgMaterial);
  bush.CleanBush(bush.transform().position(), true);
  // The collider switching off is the sign that the bush was cleaned; the earlier attempt left it
  // on.
  EXPECT_FALSE(bush.gameObject().GetComponent<platform::Collider>()->enabled());
}

TEST(UpdateScriptTest, AUsedFreePowerShowsTheCoverWhenThePowerPriceIsNotCovered) {
  // A stored totalupdate of 1 means that today's free power upgrade has been used.
  ProgressionGame game([] { PrefsStore::SetInt(keys::totalupdate, 1); });
  game.panel().TurnOn();
  EXPECT_TRUE(game.freeShown(0));
  EXPECT_TRUE(game.panel().Dissabled->activeSelf());
  EXPECT_EQ(game.panel().totalupdate, 1);

  // A screw brings the buy button to the same place; the cover must not lie over it.
  game.Wait(0.6);
  game.wallet().AddScrew();
  ASSERT_TRUE(game.buyShown(0));
  // A real tap is needed here, because calling Power directly would succeed even with the cover
  // lying over the button.
  EXPECT_TRUE(game.game.h.world().ui().TapObject("BuyPower").clicked);
  EXPECT_EQ(game.levels().PumpLv, 1);
}

TEST(UpdateScriptTest, ClosingTwiceOrWhileAwayMovesNothing) {
  ProgressionGame game;
  game.panel().TurnOn();
  game.Wait(0.6);
  game.panel().TurnOff();
  game.Wait(0.6);
  // Taken once the slide has ended, so any later difference comes from the extra closings and not
  // from the first.
  const platform::Vec3 away = game.panel().transform().position();
  game.panel().TurnOff();
  UIManeger::ins->NextDay();
  game.Wait(0.6);
  EXPECT_EQ(game.panel().transform().position(), away);
  EXPECT_TRUE(game.panel().turnOff);
}

// A video takes latency plus its length in the simulated network; this covers both.
constexpr double kVideo = 7;

TEST(UpdateScriptTest, FreeUpgradesComeAfterAWatchedVideo) {
  ProgressionGame game;
  game.Wait(1);  // the first rewarded video has loaded
  game.panel().TurnOn();
  // Taken twice to show that free range upgrades have no daily limit like the one on power.
  for (int i = 0; i < 2; ++i) {
    game.panel().RangeFree();
    game.Wait(kVideo);
  }
  EXPECT_EQ(game.levels().VacuumLv, 2);
  game.panel().GarbageCapacityFree();
  game.Wait(kVideo);
  EXPECT_EQ(game.levels().GarbageCapacityLv, 1);

  game.panel().PowerFree();
  game.Wait(kVideo);
  EXPECT_EQ(game.levels().PumpLv, 1);
  EXPECT_EQ(PrefsStore::GetInt(keys::totalupdate), 1);
  // Counted before the second request, which must not even show a video, let alone grant a level.
  const int shows = game.game.services.network.Calls().rewardedShows;
  game.panel().PowerFree();  // once a day
  game.Wait(kVideo);
  EXPECT_EQ(game.levels().PumpLv, 1);
  EXPECT_EQ(game.game.services.network.Calls().rewardedShows, shows);
}

TEST(UpdateScriptTest, AFreePowerVideoClosedEarlyStillSpendsTheDaysFreeUpgrade) {
  ProgressionGame game;
  // The video plays without giving its reward, so the level must stay at 0.
  game.game.services.network.settings.rewardTiming = platform::SimulatedAdSettings::RewardTiming::Never;
  game.Wait(1);
  game.panel().TurnOn();
  game.panel().PowerFree();
  game.Wait(kVideo);
  EXPECT_EQ(game.levels().PumpLv, 0);
  // Refreshes the cover from the day's count. It shows although no level was gained, so the free
  // upgrade is spent without waiting for a reward.
  game.panel().CheckUpdate();
  EXPECT_TRUE(game.panel().Dissabled->activeSelf());
}

}  // namespace
