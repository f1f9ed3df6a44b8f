// A crash at any instant leaves the save as it was after some whole frame: the same bot-played
// session is killed just before each of its file-system calls on the save in turn, then started
// again on what it left, and must still finish with the totals of an uninterrupted run. The kill
// points are dealt out over a few parts, which ctest runs side by side.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/crash/play_session_process.h"

namespace {

namespace fs = std::filesystem;

class CrashPointTest : public testing::TestWithParam<int> {
protected:
  void SetUp() override {
    dir = fs::path(testing::TempDir()) /
          ("sweepday-crash-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Data() const { return (dir / "data").string(); }
  std::vector<std::string> Preload(const std::string& extra) const {
#ifdef SWEEPDAY_KILL_AT_CALL
    return {std::string("LD_PRELOAD=") + SWEEPDAY_KILL_AT_CALL, "SWEEPDAY_CRASH_DIR=" + Data(), extra};
#else
    return {extra};
#endif
  }

  fs::path dir;
};

// The bushes that the finished session cleaned and left, which do not depend on how it got there.
nlohmann::json Bushes(const nlohmann::json& done) {
  return {{"cleaned", done["cleaned"]}, {"lying", done["lying"]}, {"total", done["total"]}};
}

double Value(const nlohmann::json& save, const char* key) {
  return save.contains(key) ? save[key]["value"].get<double>() : 0;
}

// The books of a finished session: the bushes as recorded, every coin released paid out (the
// bot picks them all up and buys nothing) and no more released than the garbage earned. When
// the bags go to the cart depends on the path, so the money itself may differ from run to run.
std::string BooksProblem(const nlohmann::json& save, const nlohmann::json& masses) {
  if (std::string problem = crash::BushRecordProblem(save, masses); !problem.empty()) return problem;
  const double money = Value(save, "money");
  const double released = Value(save, "moneycanspawn");
  if (money != Value(save, "moneyhadtake")) return "money and the day's collected money differ";
  if (money != released) return "money " + std::to_string(money) + " but " + std::to_string(released) + " released";
  if (released > std::floor(Value(save, "totalmassbush") / 30) * 100) return "more money released than earned";
  return "";
}

constexpr int kParts = 6;

TEST_P(CrashPointTest, EveryKillPointLeavesAWholeFrameAndTheSessionFinishesTheSame) {
#ifndef SWEEPDAY_KILL_AT_CALL
  GTEST_SKIP() << "the preload library is built in the optimised build only";
#endif
  const std::string snapshots = (dir / "snapshots").string();
  const std::string countFile = (dir / "count").string();
  const crash::Outcome reference =
      crash::RunPlaySession(Data(), {"--snapshots", snapshots}, Preload("SWEEPDAY_CRASH_COUNT=" + countFile));
  ASSERT_TRUE(WIFEXITED(reference.status) && WEXITSTATUS(reference.status) == 0) << reference.status;
  const nlohmann::json done = crash::LastLine(reference.lines, "done");
  const nlohmann::json masses = crash::LastLine(reference.lines, "masses");
  const nlohmann::json expected = Bushes(done);
  ASSERT_GT(done["cleaned"].get<int>(), 20) << "the session cleans a good part of the map";
  ASSERT_GT(done["money"].get<int>(), 0) << "the session unloads and picks up coins";
  const nlohmann::json finalSave = crash::OpenSave(Data());
  ASSERT_EQ(BooksProblem(finalSave, masses), "");

  // Killed before its first commit, the save is still empty.
  std::set<nlohmann::json> wholeFrames = {nlohmann::json::object()};
  std::ifstream frames(snapshots);
  for (std::string line; std::getline(frames, line);) wholeFrames.insert(nlohmann::json::parse(line));
  long calls = 0;
  std::ifstream(countFile) >> calls;
  ASSERT_GT(calls, 10);

  // Every part plays the same reference session, so each counts the same calls.
  for (long n = 1 + GetParam(); n <= calls; n += kParts) {
    SCOPED_TRACE("killed before file-system call " + std::to_string(n) + " of " + std::to_string(calls));
    fs::remove_all(Data());
    const crash::Outcome killed = crash::RunPlaySession(Data(), {}, Preload("SWEEPDAY_CRASH_AT=" + std::to_string(n)));
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << "status " << killed.status;

    const nlohmann::json save = crash::OpenSave(Data());
    ASSERT_FALSE(save.is_null()) << "the save does not open";
    EXPECT_FALSE(fs::exists(Data() + "/progress.db.corrupt-1")) << "the save was found damaged";
    EXPECT_TRUE(wholeFrames.count(save)) << "not the save after any whole frame: " << save.dump();

    const crash::Outcome resumed = crash::RunPlaySession(Data());
    ASSERT_TRUE(WIFEXITED(resumed.status) && WEXITSTATUS(resumed.status) == 0) << resumed.status;
    EXPECT_EQ(Bushes(crash::LastLine(resumed.lines, "done")), expected);
    const nlohmann::json resumedSave = crash::OpenSave(Data());
    EXPECT_EQ(BooksProblem(resumedSave, masses), "");
    EXPECT_EQ(Value(resumedSave, "totalmassbush"), Value(finalSave, "totalmassbush"));
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, CrashPointTest, testing::Range(0, kParts), [](const testing::TestParamInfo<int>& part) {
  return "Part" + std::to_string(part.param + 1) + "Of" + std::to_string(kParts);
});

}  // namespace
