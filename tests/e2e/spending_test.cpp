// End-to-end: spending money and screws at the upgrade pad, the daily boost, the tutorial and
// the settings window, driven through taps and walks as a player would, across restarts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/readers/game_data.h"
#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"
#include "saved/SavedKeys.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/run_dir_test.h"
#include "tests/e2e/script_moves.h"

namespace {

using nlohmann::json;

class SpendingTest : public e2e::RunDirTest {
protected:
  void Save(const std::string& key, const platform::PrefsValue& value) {
    platform::SqlitePrefs::Open(platform::SaveFilePath(Data()))->Write(key, value);
  }
};

bool StillLying(const json& state, const json& bush) {
  for (const auto& lying : state["bushes"]["lying"])
    if (lying == bush) return true;
  return false;
}

// A video in the simulated network takes its load and its length.
constexpr const char* kWatchVideo = "wait 7";

// A money price as the panel shows it: 200 for the first upgrade, then 500 a level.
int MoneyPrice(int level) { return level == 0 ? 200 : 500 * level; }

TEST_F(SpendingTest, BuysEachUpgradeWithMoneyScrewsAndAVideo) {
  // Enough for a whole power bar in screws (1 for the first upgrade, 2 for each after it), three
  // capacity upgrades and all but the last of range's bar in money; the last comes by video.
  const std::array<int, 3> bars = content::LoadGameData().game.upgradeBars;
  const int powerBar = bars[0];
  const int rangeBar = bars[1];
  int money = MoneyPrice(0) + MoneyPrice(1) + MoneyPrice(2);
  for (int level = 0; level < rangeBar - 1; ++level) money += MoneyPrice(level);
  Save(keys::money, money);
  Save(keys::screw, 1 + 2 * (powerBar - 1));
  Save(keys::totalbag, 2);
  e2e::GameProcess game(Data());
  game.Send("wait 1");
  json state = game.State();
  ASSERT_EQ(state["scene"], "GameDay");

  // A garbage pile too strong for power level 0 stays where it is.
  json strong;
  for (const auto& bush : state["bushes"]["lying"])
    if (bush[2].get<float>() == 1) strong = bush;
  ASSERT_FALSE(strong.is_null());
  game.Send("walkto " + std::to_string(strong[0].get<float>()) + " " + std::to_string(strong[1].get<float>()));
  game.Send("wait 1");
  EXPECT_TRUE(StillLying(game.State(), strong));

  game.Send(e2e::WalkTo(state["upgradeZone"]));
  game.Send("wait 1");
  state = game.State();
  ASSERT_TRUE(state["upgradePanel"]["shown"].get<bool>());
  EXPECT_EQ(state["upgradePanel"]["prices"], json({"X1", "200", "200"}));
  EXPECT_EQ(state["upgradePanel"]["controls"], json({"buy", "buy", "buy"}));

  std::vector<float> capacities{state["pump"]["massmax"].get<float>()};
  std::vector<std::string> prices;
  for (int i = 0; i < 3; ++i) {
    game.Send("tap BuyCapacity");
    state = game.State();
    capacities.push_back(state["pump"]["massmax"].get<float>());
    prices.push_back(state["upgradePanel"]["prices"][2]);
  }
  EXPECT_EQ(capacities, (std::vector<float>{80, 105, 135, 170}));
  EXPECT_EQ(prices, (std::vector<std::string>{"500", "1000", "1500"}));

  // The last upgrade of power's bar swaps the pump, bags and all. The walks may have picked up a
  // screw lying on the way.
  const int screwsBefore = state["screws"].get<int>();
  const json bagsBefore = state["pump"]["bags"];
  for (int i = 0; i < powerBar; ++i) {
    game.Send("tap BuyPower");
    state = game.State();
    EXPECT_EQ(state["upgradePanel"]["prices"][0], "X2");
    EXPECT_EQ(state["models"]["pump"], i + 1 == powerBar ? 1 : 0) << "after power upgrade " << i + 1;
  }
  game.Send("wait 0.1");
  state = game.State();
  EXPECT_EQ(state["screws"], screwsBefore - (1 + 2 * (powerBar - 1)));
  EXPECT_EQ(state["levels"]["power"], powerBar);
  EXPECT_EQ(state["models"]["pump"], 1);
  EXPECT_EQ(state["upgradePanel"]["bars"][0], 0.0);
  EXPECT_EQ(state["pump"]["bags"], bagsBefore);

  // What is left pays for all but the last range upgrade of the bar; then a video.
  for (int i = 0; i < rangeBar - 1; ++i) game.Send("tap BuyRange");
  state = game.State();
  EXPECT_EQ(state["money"], 0);
  EXPECT_EQ(state["models"]["vacuum"], 0);
  EXPECT_EQ(state["upgradePanel"]["controls"][1], "free");
  game.Send("tap FreeRange");
  game.Send(kWatchVideo);
  state = game.State();
  EXPECT_EQ(state["levels"]["range"], rangeBar);
  EXPECT_EQ(state["models"]["vacuum"], 1);
  EXPECT_EQ(state["upgradePanel"]["bars"][1], 0.0);

  // Now the strong pile can be cleaned: walk off it and back onto it.
  game.Send("walkto 0 0");
  game.Send("walkto " + std::to_string(strong[0].get<float>()) + " " + std::to_string(strong[1].get<float>()));
  game.Send("wait 1");
  EXPECT_FALSE(StillLying(game.State(), strong));
  EXPECT_EQ(game.Quit(), 0);
}

TEST_F(SpendingTest, ABoostTakenByVideoHoldsAcrossARestartAndTheZoneStaysSpent) {
  {
    e2e::GameProcess game(Data());
    game.Send("wait 1");
    json state = game.State();
    const float radius = 1.0f;
    game.Send(e2e::WalkTo(state["boostZone"]));
    game.Send("wait 0.6");
    ASSERT_TRUE(game.State()["boost"]["shown"].get<bool>());
    game.Send("tap BoostArea");
    game.Send(kWatchVideo);
    state = game.State();
    EXPECT_EQ(state["boost"]["ishasboost"], 1);
    EXPECT_EQ(state["boost"]["boostArea"], 0.5 * radius);
    EXPECT_EQ(state["vacuum"]["radius"], 1.5 * radius);
    EXPECT_EQ(state["boost"]["icons"], json({true, false, false}));
    EXPECT_FALSE(state["boost"]["shown"].get<bool>());

    game.Send("walkto 0 0");
    game.Send(e2e::WalkTo(state["boostZone"]));
    game.Send("wait 0.6");
    EXPECT_FALSE(game.State()["boost"]["shown"].get<bool>()) << "a spent zone opens nothing";
    EXPECT_EQ(game.Quit(), 0);
  }
  e2e::GameProcess game(Data());
  game.Send("wait 1");
  json state = game.State();
  EXPECT_EQ(state["boost"]["ishasboost"], 1);
  EXPECT_EQ(state["boost"]["icons"], json({true, false, false}));
  EXPECT_EQ(state["boost"]["boostArea"], 0.5);
  EXPECT_EQ(state["vacuum"]["radius"], 1.5);
  game.Send(e2e::WalkTo(state["boostZone"]));
  game.Send("wait 0.6");
  EXPECT_FALSE(game.State()["boost"]["shown"].get<bool>());
  EXPECT_EQ(game.Quit(), 0);
}

TEST_F(SpendingTest, TheTutorialLeadsToTheFirstPowerUpgradeAndResumesAtItsStoredStep) {
  {
    e2e::GameProcess game(Data());
    game.Send("wait 1");
    json state = game.State();
    EXPECT_EQ(state["tutorial"], json({{"step", 0}, {"hint", 0}, {"arrow", true}}));
    for (int walk = 0; walk < 200 && state["pump"]["bags"].get<int>() == 0; ++walk) {
      game.Send(e2e::WalkToNearestCleanable(state));
      state = game.State();
    }
    game.Send("wait 0.1");
    EXPECT_EQ(game.State()["tutorial"]["step"], 1);
    game.Send(e2e::WalkTo(state["cartZone"]));
    game.Send("wait 0.5");
    state = game.State();
    // A screw lying on the way may already have been taken, which ends the screw step at once.
    EXPECT_EQ(state["tutorial"]["step"], state["mapScrews"]["collected"].get<int>() == 0 ? 2 : 3);
    ASSERT_FALSE(state["mapScrews"]["lying"].empty());
    const json screw = state["mapScrews"]["lying"][0];
    game.Send("walkto " + std::to_string(screw[0].get<float>()) + " " + std::to_string(screw[1].get<float>()));
    game.Send("wait 1");
    EXPECT_EQ(game.State()["tutorial"]["step"], 3);
    EXPECT_EQ(game.Quit(), 0);
  }
  for (int run = 0; run < 2; ++run) {
    e2e::GameProcess game(Data());
    game.Send("wait 1");
    json state = game.State();
    EXPECT_EQ(state["tutorial"]["step"], 3) << "run " << run;
    EXPECT_EQ(state["tutorial"]["hint"], 3);
    game.Send(e2e::WalkTo(state["upgradeZone"]));
    game.Send("wait 0.6");
    EXPECT_EQ(game.State()["tutorial"]["step"], 4);
    EXPECT_EQ(game.State()["tutorial"]["hint"], 4);
    if (run == 1) {
      game.Send("tap BuyPower");
      game.Send("wait 0.1");
      EXPECT_EQ(game.State()["tutorial"]["step"], 5);
    }
    EXPECT_EQ(game.Quit(), 0);
  }
  const json save = json::parse(e2e::RunSweepday("--print-save --data-dir " + Data()).out);
  EXPECT_EQ(save["currentStep"]["value"], 5);
}

TEST_F(SpendingTest, TheMusicAndVibrationSwitchesAreRememberedTheEffectsSwitchIsNotAndTheWindowPauses) {
  {
    e2e::GameProcess game(Data());
    game.Send("wait 1");
    game.Send("tap SettingsButton");
    EXPECT_TRUE(game.State()["settings"]["open"].get<bool>());
    EXPECT_TRUE(game.State()["paused"].get<bool>());
    game.Send("tap MusicOn");
    game.Send("tap EffectsOn");
    game.Send("tap VibrationOn");
    // A wait passes while the game stands still.
    game.Send("wait 0.5");
    EXPECT_EQ(game.State()["settings"],
              json({{"open", true}, {"music", "off"}, {"effects", "off"}, {"vibration", "off"}}));
    game.Send("tap CloseSettings");
    EXPECT_FALSE(game.State()["settings"]["open"].get<bool>());
    EXPECT_FALSE(game.State()["paused"].get<bool>());
    EXPECT_EQ(game.Quit(), 0);
  }
  e2e::GameProcess game(Data());
  game.Send("wait 1");
  EXPECT_EQ(game.State()["settings"],
            json({{"open", false}, {"music", "off"}, {"effects", "on"}, {"vibration", "off"}}));
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
