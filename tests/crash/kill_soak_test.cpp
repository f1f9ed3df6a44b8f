// The bot-played session, a real process, killed with SIGKILL at random instants of play and
// started again on what it left, over and over: after every kill the save opens, its bush
// records agree with each other and nothing that a `state` line showed before the kill is lost.
// SWEEPDAY_KILL_ROUNDS sets the number of kills (bench/kill_soak.sh runs a long one).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "tests/crash/play_session_process.h"

namespace {

namespace fs = std::filesystem;

// The sanitizer build starts and plays several times slower, so it makes fewer kills.
int Rounds() {
  const char* rounds = std::getenv("SWEEPDAY_KILL_ROUNDS");
  if (rounds && std::atoi(rounds) > 0) return std::atoi(rounds);
#ifdef __SANITIZE_ADDRESS__
  return 10;
#else
  return 30;
#endif
}

TEST(KillSoakTest, EveryKillLeavesAConsistentSaveThatKeepsWhatWasShown) {
  const fs::path dir = fs::path(testing::TempDir()) / ("sweepday-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::mt19937 random(20261223);
  const int rounds = Rounds();
  // Kills fall within the first half of a fresh session's time (which the sanitizer build
  // stretches), so most rounds are killed even once the session has come a long way.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(crash::RunPlaySession((dir / "timing").string()).status, 0);
  const auto sessionMs = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
  int kills = 0;
  int sessions = 1;
  int cleanedSeen = 0;
  nlohmann::json masses;
  nlohmann::json shown;
  for (int round = 0; kills < rounds && round < rounds * 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", session " + std::to_string(sessions));
    const std::string data = (dir / ("session" + std::to_string(sessions))).string();
    crash::PlaySession session(data, {}, {});
    session.ReadOutput(std::uniform_int_distribution(0, sessionMs / 2)(random));
    session.Kill();
    const int status = session.Wait();
    if (const auto found = crash::LastLine(session.lines(), "masses"); !found.is_null()) masses = found;
    if (const auto state = crash::LastState(session.lines()); !state.is_null()) shown = state;
    if (WIFEXITED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
      ++sessions;
      shown = nullptr;
      continue;
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ++kills;

    const nlohmann::json save = crash::OpenSave(data);
    ASSERT_FALSE(save.is_null()) << "the save does not open";
    EXPECT_FALSE(fs::exists(data + "/progress.db.corrupt-1")) << "the save was found damaged";
    if (!masses.is_null()) {
      EXPECT_EQ(crash::BushRecordProblem(save, masses), "") << save.dump();
    }
    if (shown.is_null()) continue;
    const auto stored = [&](const char* key) { return save.contains(key) ? save[key]["value"].get<int>() : 0; };
    EXPECT_GE(stored("totalbushhadclean"), shown["bushes"]["cleaned"].get<int>()) << shown.dump();
    EXPECT_GE(stored("money"), shown["money"].get<int>()) << shown.dump();
    EXPECT_GE(stored("moneyhadtake"), shown["moneyhadtake"].get<int>()) << shown.dump();
    cleanedSeen = std::max(cleanedSeen, stored("totalbushhadclean"));
  }
  fs::remove_all(dir);
  EXPECT_EQ(kills, rounds) << "the sessions ended by themselves before they could be killed";
  EXPECT_GT(cleanedSeen, 10) << "the kills fell before any cleaning";
  std::cout << kills << " kills over " << sessions << " sessions" << std::endl;
}

}  // namespace
