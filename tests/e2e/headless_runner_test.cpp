// End-to-end runs of the sweepday program in its windowless modes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"
#include "saved/SavedKeys.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/run_dir_test.h"
#include "tests/e2e/script_moves.h"

namespace {

using e2e::RunSweepday;

// The tests drive the program in two ways. Headless hands over a whole script at once and gives
// back the exit code and output, which suits fixed commands and errors. A GameProcess answers
// after each command, which suits play where the next move depends on the last state.
class HeadlessRunnerTest : public e2e::RunDirTest {
protected:
  // Pass withStderr when the test looks for an error message; leave it off when the output is
  // parsed as JSON, which any other text would break.
  e2e::RunResult Headless(const std::string& script, bool withStderr = false) {
    return RunSweepday("--headless --data-dir " + Data() + " --script " + WriteScript(script), withStderr);
  }
};

TEST_F(HeadlessRunnerTest, CleaningUntilTheCanisterIsFullResumesTheSameAfterARestart) {
  nlohmann::json before;
  {
    e2e::GameProcess game(Data());
    game.Send("wait 1");
    nlohmann::json state = game.State();
    ASSERT_EQ(state["scene"], "GameDay");
    ASSERT_EQ(state["map"], 0);
    // The limit of 200 walks ends the test with a failure, not a hang, if the pump never fills.
    for (int walk = 0; walk < 200 && !state["full"].get<bool>(); ++walk) {
      // An empty answer means no bush is left that the current power level can clean.
      const std::string next = e2e::WalkToNearestCleanable(state);
      ASSERT_FALSE(next.empty()) << "map 0 ran out of bushes before the pump was full";
      game.Send(next);
      state = game.State();
    }
    game.Send("wait 1");
    // This later state, not the one that ended the loop, is what the restarted game and the save
    // are compared with.
    before = game.State();
    ASSERT_TRUE(before["full"].get<bool>());
    EXPECT_GE(before["pump"]["mass"].get<float>(), 80.0f);
    EXPECT_GE(before["pump"]["bags"].get<int>(), 1);
    EXPECT_EQ(game.Quit(), 0);
  }

  e2e::GameProcess game(Data());
  game.Send("wait 1");
  const nlohmann::json after = game.State();
  // The pump is compared as a whole and without tolerance, so mass and bags must both come back
  // from the store exactly as they were.
  EXPECT_EQ(after["pump"], before["pump"]);
  EXPECT_TRUE(after["full"].get<bool>());
  EXPECT_EQ(after["bushes"]["cleaned"], before["bushes"]["cleaned"]);
  EXPECT_EQ(after["bushes"]["lying"].size(), before["bushes"]["lying"].size());
  // The position is not resumed: the player stands at the start again, whatever bush he was at
  // when the game quit.
  EXPECT_EQ(after["player"]["x"], 0.0);
  EXPECT_EQ(game.Quit(), 0);

  const auto save = nlohmann::json::parse(RunSweepday("--print-save --data-dir " + Data()).out);
  EXPECT_FLOAT_EQ(save["mass"]["value"].get<float>(), before["pump"]["mass"].get<float>());
  EXPECT_EQ(save["totalbag"]["value"], before["pump"]["bags"]);
  EXPECT_EQ(save["totalbushhadclean"]["value"], before["bushes"]["cleaned"]);
  // The record of cleaned bushes is stored as text, next to the integer count checked above.
  EXPECT_EQ(save["bushhadclean"]["type"], "string");
}

TEST_F(HeadlessRunnerTest, BagsTakenToTheCartTurnIntoCoinsThatFillTheWalletAndStay) {
  int money = 0;
  {
    e2e::GameProcess game(Data());
    game.Send("wait 1");
    nlohmann::json state = game.State();
    // One filled bag is enough here, so the loop stops well before the pump has to be full.
    for (int walk = 0; walk < 100 && state["pump"]["bags"].get<int>() < 1; ++walk) {
      const std::string next = e2e::WalkToNearestCleanable(state);
      ASSERT_FALSE(next.empty()) << "map 0 ran out of bushes before a bag was filled";
      game.Send(next);
      state = game.State();
    }
    // The cart has to be home before the walk, since the bags are handed over there and it then
    // drives away.
    ASSERT_EQ(state["cart"], "home");
    game.Send(e2e::WalkTo(state["cartZone"]));
    game.Send("wait 1");
    state = game.State();
    EXPECT_EQ(state["pump"]["bags"], 0);
    EXPECT_EQ(state["pump"]["mass"], 0.0);
    EXPECT_EQ(state["cart"], "away");
    // Unloading releases money as a budget, not into the wallet; the wallet grows only as coins
    // are picked up.
    const int released = static_cast<int>(state["budget"]["moneycanspawn"].get<float>());
    // At least one coin's worth must be released, or the loop below would have nothing to collect.
    ASSERT_GE(released, 100) << "ten bushes or more were cleaned";

    // Coins come every few seconds until the released money is thrown; each pays 100.
    for (int round = 0; round < 30 && state["money"].get<int>() < released; ++round) {
      if (state["coins"].empty()) {
        game.Send("wait 1");
      } else {
        // Walks to the first coin listed, then waits before reading the state again. With 200
        // released, one coin leaves the wallet at 100 and the loop goes on; the second brings it
        // to 200 and ends it.
        game.Send(e2e::WalkTo(state["coins"][0]));
        game.Send("wait 2");
      }
      state = game.State();
      EXPECT_EQ(state["money"].get<int>() % 100, 0);
    }
    // The save was fresh, so the wallet holds nothing but these coins and can be compared with the
    // released sum directly. This also fails if the 30 rounds ran out too early.
    EXPECT_EQ(state["money"], released);
    EXPECT_EQ(state["moneyhadtake"], released);
    // Long enough for the cart, sent away by the unloading, to be back.
    game.Send("wait 12");
    state = game.State();
    EXPECT_EQ(state["cart"], "home");
    money = state["money"];
    EXPECT_EQ(game.Quit(), 0);
  }

  e2e::GameProcess game(Data());
  game.Send("wait 1");
  const nlohmann::json after = game.State();
  EXPECT_EQ(after["money"], money);
  // A restart must not throw coins again for money that was already collected.
  EXPECT_TRUE(after["coins"].empty()) << "everything released was picked up";
  EXPECT_EQ(game.Quit(), 0);
}

TEST_F(HeadlessRunnerTest, TheFenceKeepsThePlayerOnTheMap) {
  e2e::GameProcess game(Data());
  game.Send("wait 1");
  // Map 0's ground is 70 units wide, centred on the start; each push walks further than that.
  for (const char* push : {"stick 1 0 20", "stick 0 1 20", "stick -1 0 40", "stick 0 -1 40"}) {
    // At full deflection the player covers 6 units a second, so 20 seconds would take him 120
    // units and 40 seconds 240. The longer pushes start from the opposite side and have the whole
    // width to cross.
    game.Send(push);
    const nlohmann::json state = game.State();
    // Half of the 70 units lies on each side of the start, hence the limit of 35. Both axes are
    // checked after each push, so sliding along one fence past another would show too.
    EXPECT_LT(std::abs(state["player"]["x"].get<float>()), 35.0f) << push;
    EXPECT_LT(std::abs(state["player"]["z"].get<float>()), 35.0f) << push;
  }
  EXPECT_EQ(game.Quit(), 0);
}

// Each map as a saved game resumes it: it loads, its garbage can be reached and cleaned as far as
// the starting equipment allows, and its cart zone takes the player.
class EveryMapTest : public HeadlessRunnerTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMapTest, PlaysFromASaveThatNamesIt) {
  const int map = GetParam();
  // Only the map is written; everything else starts as in a fresh save, including the equipment.
  platform::SqlitePrefs::Open(platform::SaveFilePath(Data()))->Write(keys::daytotal, map);

  e2e::GameProcess game(Data());
  game.Send("wait 1");
  nlohmann::json state = game.State();
  ASSERT_EQ(state["scene"], "GameDay");
  ASSERT_EQ(state["map"], map);
  EXPECT_GT(state["bushes"]["total"].get<int>(), 0);
  for (int walk = 0; walk < 5; ++walk) {
    const std::string next = e2e::WalkToNearestCleanable(state);
    // A map may offer nothing that the starting power can clean; the test then goes on to the cart
    // with what it has.
    if (next.empty()) break;
    game.Send(next);
    state = game.State();
  }
  game.Send(e2e::WalkTo(state["cartZone"]));
  state = game.State();
  EXPECT_EQ(state["pump"]["mass"], 0.0) << "the cart zone empties the pump";
  EXPECT_EQ(game.Quit(), 0);
}

// Range leaves out its upper end, so this runs maps 0 to 9.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMapTest, ::testing::Range(0, 10),
                         [](const auto& info) { return "Map" + std::to_string(info.param); });

TEST_F(HeadlessRunnerTest, StickMovesThePlayerForItsDurationThenReleases) {
  // The script has no quit line: the run ends with the script and still exits with 0. The wait
  // after the stick is there to show the release, as a stick still held would carry the player on
  // to about 6 units.
  const auto run = Headless("wait 1\nstick 1 0 0.5\nwait 0.5\nstate\n");
  ASSERT_EQ(run.exitCode, 0);
  const auto state = nlohmann::json::parse(run.out);
  // Full deflection runs at 1.5 x speed (4): 3 units in half a second.
  EXPECT_NEAR(state["player"]["x"].get<float>(), 3.0f, 0.15f);
  // The simulated clock adds up the commands: 1 + 0.5 + 0.5 seconds.
  EXPECT_NEAR(state["time"].get<double>(), 2.0, 0.02);
}

// One faulty script with the exit code and a part of the message expected for it. Code 2 stands
// for a line that is refused as written, code 1 for a valid command that could not be carried out
// in the game.
struct BadScript {
  const char* name;
  std::string script;
  int exitCode;
  const char* message;
};

class HeadlessRunnerBadScriptTest : public HeadlessRunnerTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(HeadlessRunnerBadScriptTest, ReportsTheLineAndFails) {
  const auto run = Headless(GetParam().script, true);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_NE(run.out.find(GetParam().message), std::string::npos) << run.out.substr(0, 2000);
  // Matters for the script of ten million characters, which must not be echoed back in full.
  EXPECT_LT(run.out.size(), 100'000u) << "the error quotes the input at length";
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HeadlessRunnerBadScriptTest,
    ::testing::Values(
        BadScript{"UnknownCommand", "state\n# fine\njump 3\n", 2, "script.txt:3: unknown command 'jump'"},
        BadScript{"NotANumber", "wait soon\n", 2, "script.txt:1: wait: 'soon' is not a number"},
        BadScript{"WrongArity", "stick 1 0\n", 2, "script.txt:1: stick takes H V SECONDS"},
        BadScript{"ExtraArgument", "quit now\n", 2, "script.txt:1: quit takes no arguments"},
        BadScript{"UnreachablePoint", "wait 1\nwalkto 2000 0\n", 1,
                  "script.txt:2: walkto 2000.000000 0.000000: not reached after 60 s"},
        BadScript{"TapNothing", "wait 1\ntap NoSuchButton\n", 1,
                  "script.txt:2: tap NoSuchButton: no UI object of that name is showing"},
        BadScript{"EndlessWait", "wait 1e30\n", 2, "script.txt:1: wait: SECONDS must be at most 3600, got 1e+30"},
        // NOLINTNEXTLINE(bugprone-string-constructor): ten million characters on purpose
        BadScript{"NoNewlines", std::string(10'000'000, 'w'), 2, "script.txt:1: line is longer than 1000 characters"},
        BadScript{"LongBadLine", "wait " + std::string(900, '9') + "x\n", 2, "script.txt:1: wait: '9999"}),
    [](const auto& info) { return std::string(info.param.name); });

// Loads failing from the start are retried at once; the state line counts what was asked.
TEST_F(HeadlessRunnerTest, FailedVideoLoadsShowInTheAdCounters) {
  // Failures are ordered before the wait, which leaves time for the retries. Three of the five
  // rewarded loads are reloads after a failure, and the last one leaves a video ready.
  const auto run = Headless("ads failload 3\nwait 3\nstate\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const auto ads = nlohmann::json::parse(run.out)["ads"];
  EXPECT_EQ(ads["rewarded"], (nlohmann::json{{"loads", 5}, {"shows", 0}, {"reloads", 3}, {"ready", true}}));
  EXPECT_EQ(ads["interstitial"]["loads"], 2);
  EXPECT_EQ(ads["banner"]["reloads"], 0);
  EXPECT_EQ(ads["showing"], false);
}

TEST_F(HeadlessRunnerTest, ADirectoryIsNoScript) {
  // Calls RunSweepday directly because Headless would write a script file, and here the path
  // itself has to be the directory.
  const auto run = RunSweepday("--headless --data-dir " + Data() + " --script " + dir_.string(), true);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find("cannot read script " + dir_.string() + ": it is a directory"), std::string::npos) << run.out;
}

TEST_F(HeadlessRunnerTest, BadOptionIsExplained) {
  const auto run = RunSweepday("--headless --seed many", true);
  // A bad option gives the same exit code as a script line that cannot be read.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find("--seed needs a whole number, got 'many'"), std::string::npos);
}

}  // namespace
