// A bug report is a seed, a script and a save: replaying them must give the same run, line for
// line, and the same save; another seed must give another game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/game_process.h"
#include "tests/e2e/run_dir_test.h"

namespace {

// Walks over two fixed bushes and through the scattered group beside them, cleaning some.
constexpr char kScript[] = R"(wait 1
state
walkto 1.1 -6.7
state
walkto 2.5 -3
walkto 1 -2.5
wait 2
state
quit
)";

class HeadlessReplayTest : public e2e::RunDirTest {
protected:
  std::string DataDir(const std::string& name) const { return (dir_ / name).string(); }
  std::string Play(const std::string& data, int seed) {
    const e2e::RunResult run =
        e2e::RunSweepday("--headless --data-dir " + data + " --seed " + std::to_string(seed) + " --script " + script_);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    return run.out;
  }
  static std::string Save(const std::string& data) { return e2e::RunSweepday("--print-save --data-dir " + data).out; }
  static std::vector<nlohmann::json> States(const std::string& out) {
    std::vector<nlohmann::json> states;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) states.push_back(nlohmann::json::parse(line));
    return states;
  }

  void SetUp() override {
    RunDirTest::SetUp();
    script_ = WriteScript(kScript);
  }
  std::string script_;
};

TEST_F(HeadlessReplayTest, TheSameSeedScriptAndSaveGiveTheSameStatesAndSave) {
  // The second round starts from the save the first one left.
  for (const char* round : {"from a fresh save", "from the save left by the first run"}) {
    SCOPED_TRACE(round);
    const std::string first = Play(DataDir("first"), 7);
    const std::string second = Play(DataDir("second"), 7);
    EXPECT_EQ(first, second);
    ASSERT_EQ(States(first).size(), 3u) << first;
    EXPECT_GT(States(first).back()["bushes"]["cleaned"].get<int>(), 0) << "the script cleans nothing";
    EXPECT_EQ(Save(DataDir("first")), Save(DataDir("second")));
  }
}

TEST_F(HeadlessReplayTest, AnotherSeedScattersTheBushesElsewhere) {
  const nlohmann::json seven = States(Play(DataDir("seven"), 7)).front()["bushes"];
  const nlohmann::json eight = States(Play(DataDir("eight"), 8)).front()["bushes"];
  EXPECT_EQ(seven["total"], eight["total"]);
  EXPECT_NE(seven["lying"], eight["lying"]);
}

}  // namespace
