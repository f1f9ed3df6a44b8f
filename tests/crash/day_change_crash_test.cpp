// A crash at any instant of a change of day leaves a save that resumes on the completed day
// (at the next-day panel) or on the new one with every day-scoped key reset: never a skipped
// map, never a day counted twice. A day is won once through the program's script interface;
// its commands, replayed as a script, play the same run again, which is then killed just
// before each of a spread of its file-system calls on the save and started again. The day
// starts a few cleans short of its first request, so that a replay is those cleans and the
// change of day, however much garbage the map holds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"
#include "saved/SavedKeys.h"
#include "tests/crash/play_session_process.h"
#include "tests/e2e/day_moves.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/near_the_request.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

#ifdef SWEEPDAY_KILL_AT_CALL
constexpr const char* kKillAtCall = SWEEPDAY_KILL_AT_CALL;
#else
constexpr const char* kKillAtCall = nullptr;
#endif

constexpr int kCleansBeforeTheRequest = 6;
constexpr int kLeafMass = 3;

struct DayPath {
  const char* name;
  int map;  // the map of the day that is won
  int nextMap;
  int pumpLv;           // enough to clean the map's garbage
  double afterSeconds;  // the time the change of day takes to settle
};

// sweepday --headless on a script, with extra environment; the wait status.
int RunHeadless(const std::string& data, const std::string& script, const std::vector<std::string>& environment,
                const std::string& output = "/dev/null") {
  const pid_t child = ::fork();
  if (child == 0) {
    for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::FILE* out = std::fopen(output.c_str(), "w");
    if (out) ::dup2(::fileno(out), 1);
    std::FILE* devNull = std::fopen("/dev/null", "w");
    if (devNull) ::dup2(::fileno(devNull), 2);
    ::execl(SWEEPDAY_BINARY, SWEEPDAY_BINARY, "--headless", "--seed", "1", "--data-dir", data.c_str(), "--script",
            script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

int Stored(const json& save, const std::string& key) { return save.contains(key) ? save[key]["value"].get<int>() : 0; }

// What is wrong with a save left by a kill on the way from `path.map` to the next; empty if nothing.
std::string DayProblem(const json& save, const DayPath& path) {
  const int map = Stored(save, keys::daytotal);
  const int daysDone = Stored(save, keys::daytotaltxt);
  if (map == path.map) return daysDone == 0 ? "" : "the day was counted before its map changed";
  if (map != path.nextMap) return "map " + std::to_string(map) + " is neither the day's nor the next";
  if (daysDone != 1) return "the new day counts " + std::to_string(daysDone) + " days done";
  for (const std::string key :
       {keys::isdaycomplete, keys::PASS_LEVEL_, keys::moneyhadtake, keys::totalbushhadclean, keys::totalscrewhadtake})
    if (Stored(save, key) != 0) return key + " was not reset";
  for (const char* key : {keys::bushhadclean, keys::screwhadtake})
    if (save.contains(key)) return std::string(key) + " was not deleted";
  for (int i = 0; i < 3; ++i)
    if (Stored(save, keys::isRequestChecked(i)) || Stored(save, keys::isRequestTake(i)))
      return "a request was not reset";
  return "";
}

class DayChangeCrashTest : public ::testing::TestWithParam<DayPath> {
protected:
  void SetUp() override {
    dir = fs::path(testing::TempDir()) / ("sweepday-daycrash-" + std::to_string(::getpid()) + GetParam().name);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A save on the path's map with the power level its garbage needs, a few cleans short of the
  // day's first request.
  std::string FreshSave(const std::string& name) {
    const std::string data = (dir / name).string();
    fs::remove_all(data);
    auto store = platform::SqlitePrefs::Open(platform::SaveFilePath(data));
    store->Write(keys::daytotal, GetParam().map);
    store->Write(keys::pumpLv, GetParam().pumpLv);
    e2e::RecordCleanedNearTheRequest(*store, bushes, kCleansBeforeTheRequest, kLeafMass);
    return data;
  }
  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
  }

  fs::path dir;
  int bushes = 0;
};

TEST_P(DayChangeCrashTest, EveryKillLeavesTheCompletedDayOrAWholeNewOne) {
  if (!kKillAtCall) GTEST_SKIP() << "the preload library is built in the optimised build only";
  const DayPath& path = GetParam();
  bushes = e2e::BushesOnMap((dir / "probe").string(), path.map);
  std::string script;
  {
    e2e::GameProcess game(FreshSave("played"));
    game.Send("wait 1");
    e2e::TakeEveryScrew(game);
    ASSERT_TRUE(e2e::Achieved(e2e::CleanUntil(game, [](const json& s) { return e2e::Achieved(s, 1); }), 1));
    // The last bushes may lie by the client, whose panel would cover the day-complete button.
    e2e::LeaveClient(game);
    for (const char* move : {"tap Next", "tap Continue", "tap LostIt"}) game.Send(move);
    game.Send("wait " + std::to_string(path.afterSeconds));
    ASSERT_EQ(game.State()["map"], path.nextMap);
    ASSERT_EQ(game.Quit(), 0);
    for (const std::string& command : game.sent()) script += command + "\n";
  }
  const std::string replay = WriteFile("replay.txt", script);
  const std::string look = WriteFile("look.txt", "wait 1\nstate\n");
  const std::string preload = std::string("LD_PRELOAD=") + kKillAtCall;

  const std::string counted = FreshSave("counted");
  const std::string countFile = (dir / "count").string();
  const int whole =
      RunHeadless(counted, replay, {preload, "SWEEPDAY_CRASH_DIR=" + counted, "SWEEPDAY_CRASH_COUNT=" + countFile});
  ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << whole;
  ASSERT_EQ(Stored(crash::OpenSave(counted), keys::daytotal), path.nextMap) << "the replay plays the same day";
  long calls = 0;
  std::ifstream(countFile) >> calls;
  ASSERT_GT(calls, 50);

  // The change of day comes in the last stretch of the run: every call there, a spread before.
  std::vector<long> points;
  const long tail = std::min<long>(calls, 150);
  for (long n = 1; n <= calls - tail; n += std::max<long>(1, (calls - tail) / 20)) points.push_back(n);
  for (long n = calls - tail + 1; n <= calls; ++n) points.push_back(n);
  int completedDays = 0;
  int newDays = 0;
  for (const long n : points) {
    SCOPED_TRACE("killed before file-system call " + std::to_string(n) + " of " + std::to_string(calls));
    const std::string data = FreshSave("killed");
    const int killed =
        RunHeadless(data, replay, {preload, "SWEEPDAY_CRASH_DIR=" + data, "SWEEPDAY_CRASH_AT=" + std::to_string(n)});
    if (WIFEXITED(killed)) continue;  // the last calls may come after the save is closed
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "status " << killed;
    const json save = crash::OpenSave(data);
    ASSERT_FALSE(save.is_null()) << "the save does not open";
    ASSERT_EQ(DayProblem(save, path), "") << save.dump();

    const std::string out = (dir / "state.json").string();
    ASSERT_EQ(RunHeadless(data, look, {}, out), 0);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    const json state = json::parse(line);
    if (Stored(save, keys::isdaycomplete) == 1) {
      ++completedDays;
      EXPECT_TRUE(state["panels"]["nextDay"].get<bool>()) << line;
      EXPECT_FALSE(state["panels"]["dayComplete"].get<bool>()) << "no second celebration";
      EXPECT_EQ(state["map"], path.nextMap) << "the next map is loading, the completed one is around";
      EXPECT_EQ(state["day"], "DAY 1");
    } else if (Stored(save, keys::daytotal) == path.nextMap) {
      ++newDays;
      EXPECT_EQ(state["day"], "DAY 2");
      EXPECT_EQ(state["map"], path.nextMap);
      EXPECT_EQ(state["bushes"]["cleaned"], 0);
      EXPECT_EQ(state["panels"]["nextDay"], false);
    }
  }
  EXPECT_GT(completedDays, 0) << "no kill fell on the completed day";
  EXPECT_GT(newDays, 0) << "no kill fell after the change of day";
}

INSTANTIATE_TEST_SUITE_P(Paths, DayChangeCrashTest,
                         ::testing::Values(DayPath{"InPlace", 0, 1, 0, 2}, DayPath{"Interlude", 1, 2, 1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
