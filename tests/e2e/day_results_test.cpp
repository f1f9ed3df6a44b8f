// The results screen at the end of a played day: what it says the day earned, which map comes
// next, the money dialog's offer in words with its figure, and the word on a power level that
// starts again after the last map.
#include <gtest/gtest.h>

#include <string>

#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"
#include "saved/SavedKeys.h"
#include "tests/e2e/day_moves.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/near_the_request.h"
#include "tests/e2e/run_dir_test.h"
#include "tests/e2e/script_moves.h"

namespace {

using nlohmann::json;

constexpr int kCleansBeforeTheRequest = 6;
constexpr int kLeafMass = 3;

class DayResultsTest : public e2e::RunDirTest {
protected:
  void Store(const std::string& key, int value) {
    platform::SqlitePrefs::Open(platform::SaveFilePath(Data()))->Write(key, value);
  }

  // Walks over the coins lying now; returns the state afterwards.
  static json PickUpCoins(e2e::GameProcess& game) {
    const json lying = game.State()["coins"];
    for (const auto& coin : lying) game.Send(e2e::WalkTo(coin));
    game.Send("wait 4");
    return game.State();
  }
};

// A first day won by play from a few cleans short of its first request: the garbage unloaded so
// the truck throws coins, a few of them picked up, the two button rewards taken; the rest of the
// coins are what the dialog offers.
TEST_F(DayResultsTest, ShowsWhatThePlayedDayEarnedTheNextMapAndTheOfferInWords) {
  const int bushes = e2e::BushesOnMap((dir_ / "probe").string(), 0);
  e2e::RecordCleanedNearTheRequest(*platform::SqlitePrefs::Open(platform::SaveFilePath(Data())), bushes,
                                   kCleansBeforeTheRequest, kLeafMass);
  e2e::GameProcess game(Data());
  game.Send("wait 1");
  e2e::TakeEveryScrew(game);
  json state = e2e::CleanUntil(game, [](const json& s) { return e2e::Achieved(s, 1); });
  ASSERT_EQ(state["isdaycomplete"], 1);
  EXPECT_EQ(state["results"]["rewards"], "Rewards taken: 0");
  EXPECT_EQ(state["results"]["nextMap"], nullptr) << "tomorrow comes with the next-day panel";
  EXPECT_EQ(state["results"]["offer"], nullptr);

  game.Send(e2e::WalkTo(state["cartZone"]));
  game.Send("wait 8");
  state = PickUpCoins(game);
  const int coins = state["moneyhadtake"];
  ASSERT_GT(coins, 0) << "the truck threw coins to pick up";
  EXPECT_EQ(state["results"]["coins"], "Coins picked up: " + std::to_string(coins));

  state = e2e::VisitClient(game);
  game.Send("tap Reward1");
  game.Send("tap Reward2");
  e2e::LeaveClient(game);
  game.Send("tap Next");
  state = game.State();
  EXPECT_EQ(state["results"]["rewards"], "Rewards taken: 2000");
  EXPECT_EQ(state["results"]["nextMap"], "Tomorrow: map 1");
  EXPECT_EQ(state["results"]["power"], nullptr) << "no power level drops after map 0";

  game.Send("tap Continue");
  state = game.State();
  ASSERT_TRUE(state["panels"]["moneyDialog"].get<bool>());
  const int offer = std::stoi(state["offer"].get<std::string>());
  ASSERT_GT(offer, 0) << "coins of the day are still to be had";
  EXPECT_EQ(offer, static_cast<int>(state["budget"]["moneycanspawn"].get<float>()) - state["moneyhadtake"].get<int>());
  EXPECT_EQ(state["results"]["offer"], "Watch a video to collect " + std::to_string(offer) + " more");
  EXPECT_EQ(state["results"]["coins"], "Coins picked up: " + std::to_string(state["moneyhadtake"].get<int>()));

  game.Send("tap LostIt");
  game.Send("wait 1");
  EXPECT_EQ(game.State()["results"], nullptr) << "the new day starts without the screen";
  EXPECT_EQ(game.Quit(), 0);
}

// The day after map 9 is map 1 with power level 2: the screen says so with tomorrow's map, while
// the cleaner still has the level he played the day with.
TEST_F(DayResultsTest, SaysThePowerLevelStartsAgainAfterTheLastMap) {
  Store(keys::daytotal, 9);
  Store(keys::pumpLv, 5);
  Store(keys::isRequestChecked(0), 1);
  e2e::GameProcess game(Data());
  game.Send("wait 1");
  json state = e2e::TakeEveryScrew(game);
  ASSERT_EQ(state["isdaycomplete"], 1);
  EXPECT_EQ(state["levels"]["power"], 5) << "the level drops with the next day, not before";
  game.Send("tap Next");
  state = game.State();
  EXPECT_EQ(state["results"]["nextMap"], "Tomorrow: map 1");
  EXPECT_EQ(state["results"]["power"], "The maps start over: power goes back to level 2");
  game.Send("tap Continue");
  EXPECT_EQ(game.State()["results"]["power"], "The maps start over: power goes back to level 2");
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
