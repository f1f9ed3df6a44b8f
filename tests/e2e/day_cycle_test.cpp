// End-to-end days: a day won through the program's script interface, both changes of day,
// restarts on a completed day, and what a closed or missing video pays (nothing).
#include <gtest/gtest.h>

#include <string>

#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"
#include "saved/SavedKeys.h"
#include "tests/e2e/day_moves.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/run_dir_test.h"

namespace {

using e2e::Achieved;
using nlohmann::json;

// Long enough for a simulated rewarded video to play to its end.
constexpr const char* kWatchVideo = "wait 7";

// A test that needs a particular start writes it with Store, then plays through a GameProcess on
// the same data directory. State answers describe the running game, while Save shows what reached
// the store, so a change of day can be checked on both sides.
class DayCycleTest : public e2e::RunDirTest {
protected:
  // Puts an integer straight into the save. The tests call it before they start a GameProcess, so
  // that the game finds the value when it loads.
  void Store(const std::string& key, int value) {
    platform::SqlitePrefs::Open(platform::SaveFilePath(Data()))->Write(key, value);
  }
  // Runs the program a second time to print the save as an object of keys, each with its value
  // under "value". The tests call it only after Quit has returned, so the playing process has
  // ended by then.
  json Save() { return json::parse(e2e::RunSweepday("--print-save --data-dir " + Data()).out); }

  static bool Shows(const json& state, const std::string& control) {
    for (const auto& name : state["controls"])
      if (name == control) return true;
    return false;
  }

  // Plays the day to its completion: every screw, then cleaning until `lastRequest` is achieved.
  static json CompleteTheDay(e2e::GameProcess& game, int lastRequest) {
    game.Send("wait 1");
    e2e::TakeEveryScrew(game);
    // CleanUntil also returns when nothing cleanable is left, so callers must still check the
    // state they get. The screws meet request 2, so a lastRequest of 1 is enough to complete the
    // day, while 3 keeps cleaning beyond that point.
    return e2e::CleanUntil(game, [&](const json& s) { return Achieved(s, lastRequest); });
  }
};

// The day-scoped keys after a change of day, as a fresh day starts them.
void ExpectANewDay(const json& save, int map, int daysDone) {
  // daytotal holds the map and daytotaltxt the number of days done, which is one less than the day
  // on the label: the store says 1 while the game shows DAY 2.
  EXPECT_EQ(save["daytotal"]["value"], map);
  EXPECT_EQ(save["daytotaltxt"]["value"], daysDone);
  for (const char* zero :
       {keys::isdaycomplete, keys::PASS_LEVEL_, keys::moneyhadtake, keys::totalbushhadclean, keys::totalscrewhadtake})
    EXPECT_EQ(save[zero]["value"], 0) << zero;
  EXPECT_EQ(save[keys::moneycanspawn]["value"], 0.0);
  // The records of single bushes and screws must be gone from the store altogether, whereas their
  // counts above stay as zeros.
  EXPECT_FALSE(save.contains(keys::bushhadclean));
  EXPECT_FALSE(save.contains(keys::screwhadtake));
  // The keys number the requests from 0 while Achieved numbers them from 1, so index 2 here is
  // request 3.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(save[keys::isRequestChecked(i)]["value"], 0) << i;
    EXPECT_EQ(save[keys::isRequestTake(i)]["value"], 0) << i;
  }
}

TEST_F(DayCycleTest, DayOneWonWithWatchedVideosPaysEveryRewardAndDayTwoStartsInPlaceOnMapOne) {
  e2e::GameProcess game(Data());
  // Sets the outcome of the videos before one is asked for; with "watch" they play to their end
  // and pay.
  game.Send("ads watch");
  json state = CompleteTheDay(game, 3);
  ASSERT_TRUE(Achieved(state, 1) && Achieved(state, 2) && Achieved(state, 3)) << state["bushes"];
  EXPECT_EQ(state["isdaycomplete"], 1);
  EXPECT_TRUE(state["panels"]["dayComplete"].get<bool>());
  EXPECT_FALSE(state["panels"]["nextDay"].get<bool>());
  const int screws = state["screws"];
  EXPECT_EQ(screws, 3);

  state = e2e::VisitClient(game);
  ASSERT_TRUE(state["panels"]["requests"].get<bool>()) << state["client"];
  EXPECT_EQ(state["gauges"], json({1.0, 1.0, 1.0}));
  EXPECT_EQ(state["client"]["bubble"], 1);
  // Read before the first tap, because the rewards are checked as one sum: three at 1000 each must
  // add 3000.
  const int before = state["money"];
  for (const char* reward : {"Reward1", "Reward2", "Reward3"}) {
    ASSERT_TRUE(Shows(state, reward)) << reward << " in " << state["controls"];
    game.Send(std::string("tap ") + reward);
  }
  // The third reward is paid only after its video, so the wallet is read once the video has had
  // time to end.
  game.Send(kWatchVideo);
  state = game.State();
  EXPECT_EQ(state["money"].get<int>(), before + 3 * 1000);
  EXPECT_EQ(state["requests"],
            json::parse(R"([{"checked":1,"taken":1},{"checked":1,"taken":1},{"checked":1,"taken":1}])"));
  // The client's bubble goes from 1, with rewards waiting, to 2 once all three are taken.
  EXPECT_EQ(state["client"]["bubble"], 2);
  EXPECT_FALSE(Shows(state, "Reward1")) << "a paid reward is covered";

  state = e2e::LeaveClient(game);
  EXPECT_FALSE(state["panels"]["requests"].get<bool>());
  game.Send("tap Next");
  state = game.State();
  EXPECT_TRUE(state["panels"]["nextDay"].get<bool>());
  EXPECT_FALSE(state["panels"]["dayComplete"].get<bool>());
  game.Send("tap Continue");
  state = game.State();
  ASSERT_TRUE(state["panels"]["moneyDialog"].get<bool>());
  const int offer = std::stoi(state["offer"].get<std::string>());
  // The offer is the money released today less what was already picked up, cut to a whole number:
  // 500 released and 200 picked up would offer 300.
  EXPECT_EQ(offer, static_cast<int>(state["budget"]["moneycanspawn"].get<float>()) - state["moneyhadtake"].get<int>());
  // The wallet is read again here so that the check below covers the offer alone, apart from the
  // rewards paid earlier.
  const int beforeOffer = state["money"];
  game.Send("tap TakeMoney");
  game.Send(kWatchVideo);
  state = game.State();

  EXPECT_EQ(state["scene"], "GameDay");
  EXPECT_EQ(state["map"], 1);
  EXPECT_EQ(state["day"], "DAY 2");
  EXPECT_EQ(state["money"].get<int>(), beforeOffer + offer);
  // Screws are carried over to the new day, unlike the map's own count of them, which starts again
  // with map 1.
  EXPECT_EQ(state["screws"], screws);
  EXPECT_EQ(state["player"]["x"], 0.0);
  EXPECT_EQ(state["player"]["z"], 0.0);
  EXPECT_EQ(state["mapScrews"]["sumscrew"], 2) << "map 1's screws";
  EXPECT_EQ(state["mapScrews"]["lying"].size(), 2u);
  EXPECT_EQ(state["bushes"]["cleaned"], 0);
  EXPECT_EQ(state["isdaycomplete"], 0);
  // Comparing the whole object means that a panel left open, or one added to the state later,
  // fails the test.
  EXPECT_EQ(state["panels"],
            json::parse(R"({"requests":false,"dayComplete":false,"nextDay":false,"moneyDialog":false})"));
  EXPECT_EQ(game.Quit(), 0);

  const json save = Save();
  ExpectANewDay(save, 1, 1);
  EXPECT_EQ(save["money"]["value"], state["money"]);
  EXPECT_EQ(save["screw"]["value"], screws);
  EXPECT_EQ(save["totalupdate"]["value"], 0) << "the in-place change of day offers the free upgrade again";
  EXPECT_GT(save["totalmassbush"]["value"].get<int>(), 0) << "kept across days";
}

// A video closed before its end, or none to be had: nothing is paid and the day goes on.
class NoVideoTest : public DayCycleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoVideoTest, PaysNeitherTheThirdRewardNorTheOfferAndNoThanksStillMovesOn) {
  e2e::GameProcess game(Data());
  // The parameter completes the ads command, so each case plays the same day with a different
  // video outcome.
  game.Send(std::string("ads ") + GetParam());
  json state = CompleteTheDay(game, 3);
  ASSERT_TRUE(Achieved(state, 3));
  state = e2e::VisitClient(game);
  const int before = state["money"];
  game.Send("tap Reward3");
  // The same wait as for a watched video, so that a payment arriving late would still show in the
  // wallet.
  game.Send(kWatchVideo);
  state = game.State();
  EXPECT_EQ(state["money"], before);
  // Index 2 is the third request, the one whose reward depends on a video.
  EXPECT_EQ(state["requests"][2]["taken"], 0);
  EXPECT_TRUE(Shows(state, "Reward3")) << "the reward can still be taken";

  e2e::LeaveClient(game);
  game.Send("tap Next");
  game.Send("tap Continue");
  game.Send("tap TakeMoney");
  game.Send(kWatchVideo);
  state = game.State();
  EXPECT_TRUE(state["panels"]["moneyDialog"].get<bool>()) << "the dialog stays with its offer";
  EXPECT_EQ(state["money"], before);
  EXPECT_EQ(state["map"], 1) << "the next map is loaded, not yet played";
  EXPECT_EQ(state["day"], "DAY 1");

  // Declining the offer is what moves the day on; until then the label stays at DAY 1 although map
  // 1 is loaded.
  game.Send("tap LostIt");
  game.Send("wait 1");
  state = game.State();
  EXPECT_EQ(state["day"], "DAY 2");
  EXPECT_EQ(state["money"], before);
  EXPECT_FALSE(state["panels"]["moneyDialog"].get<bool>());
  EXPECT_EQ(game.Quit(), 0);
}

// The parameter doubles as the test's name, so new values must be made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Outcomes, NoVideoTest, ::testing::Values("close", "unavailable"),
                         [](const auto& info) { return std::string(info.param); });

// Map 1 asks for the interlude: the game scene is built again from the store on map 2.
TEST_F(DayCycleTest, AMapThatAsksForTheInterludeChangesDayThroughItAndKeepsTheFreeUpgradeTaken) {
  // The three values go in before the game starts. daytotaltxt is left unset, so this counts as
  // the first day, and the change leads to DAY 2 on map 2.
  Store(keys::daytotal, 1);
  Store(keys::pumpLv, 1);
  Store(keys::totalupdate, 1);
  e2e::GameProcess game(Data());
  json state = CompleteTheDay(game, 1);
  ASSERT_EQ(state["isdaycomplete"], 1);
  game.Send("tap Next");
  game.Send("tap Continue");
  game.Send("tap LostIt");
  // Short enough to find the interlude still running; the longer wait below sees it out.
  game.Send("wait 0.1");
  state = game.State();
  EXPECT_EQ(state["scene"], "NextDay");
  game.Send("wait 10");
  state = game.State();
  EXPECT_EQ(state["scene"], "GameDay");
  EXPECT_EQ(state["map"], 2);
  EXPECT_EQ(state["day"], "DAY 2");
  EXPECT_EQ(state["levels"]["power"], 1);
  EXPECT_EQ(state["bushes"]["cleaned"], 0);
  EXPECT_EQ(state["mapScrews"]["collected"], 0);
  EXPECT_EQ(game.Quit(), 0);
  const json save = Save();
  ExpectANewDay(save, 2, 1);
  // The free upgrade stays taken here, while the change of day in place sets this value back to 0.
  EXPECT_EQ(save["totalupdate"]["value"], 1);
}

// Quitting on a completed day comes back to the next-day panel on the completed map, without
// the celebration, and moving on from there plays the next map, not the one after.
TEST_F(DayCycleTest, ARestartOnACompletedDayResumesAtTheNextDayPanelAndSkipsNoMap) {
  {
    // The inner scope ends the first process before the second one opens the same save.
    e2e::GameProcess game(Data());
    ASSERT_EQ(CompleteTheDay(game, 1)["isdaycomplete"], 1);
    EXPECT_EQ(game.Quit(), 0);
  }
  e2e::GameProcess game(Data());
  game.Send("wait 1");
  json state = game.State();
  EXPECT_TRUE(state["panels"]["nextDay"].get<bool>());
  EXPECT_FALSE(state["panels"]["dayComplete"].get<bool>());
  EXPECT_EQ(state["mapScrews"]["sumscrew"], 3) << "still map 0 around the player";
  EXPECT_TRUE(Shows(state, "Continue"));
  // The next-day panel is already up after the restart, so no tap on Next comes first.
  game.Send("tap Continue");
  game.Send("tap LostIt");
  game.Send("wait 1");
  state = game.State();
  // Map 1 and not 2: the completed map 0 must be counted once, even though the game was closed
  // between completing the day and moving on.
  EXPECT_EQ(state["map"], 1);
  EXPECT_EQ(state["day"], "DAY 2");
  EXPECT_EQ(game.Quit(), 0);
  ExpectANewDay(Save(), 1, 1);
}

// Map 9 is followed by map 1, with the power level set back to 2.
TEST_F(DayCycleTest, TheDayAfterMapNineIsMapOneWithPowerLevelTwo) {
  // Nine days done on map 9 make this DAY 10, so the next label is DAY 11. The power level starts
  // at 4 so that the drop to 2 can be seen, and the completed day lets the test go straight to the
  // panel without cleaning.
  Store(keys::daytotal, 9);
  Store(keys::daytotaltxt, 9);
  Store(keys::pumpLv, 4);
  Store(keys::isdaycomplete, 1);
  e2e::GameProcess game(Data());
  game.Send("wait 1");
  game.Send("tap Continue");
  game.Send("tap LostIt");
  // As long as the wait that sees out the interlude on map 1, so the new day is running by the
  // time the state is read.
  game.Send("wait 10");
  const json state = game.State();
  EXPECT_EQ(state["scene"], "GameDay");
  EXPECT_EQ(state["map"], 1);
  EXPECT_EQ(state["day"], "DAY 11");
  EXPECT_EQ(state["levels"]["power"], 2);
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
