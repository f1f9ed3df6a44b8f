// The autopilot plays from a fresh save as a player would, through every map and the wrap
// from the last map back to map 1, and every day is won.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/game_process.h"
#include "tests/e2e/run_dir_test.h"

namespace {

using nlohmann::json;

class AutoplayTest : public e2e::RunDirTest {};

std::vector<json> DayLines(const std::string& out) {
  std::vector<json> days;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') days.push_back(json::parse(line));
  return days;
}

TEST_F(AutoplayTest, WinsTwentyDaysInARowFromAFreshSaveOnEveryMap) {
  const auto run = e2e::RunSweepday("--headless --autoplay --days 20 --data-dir " + Data(), true);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<json> days = DayLines(run.out);
  ASSERT_EQ(days.size(), 20u) << run.out;
  for (int i = 0; i < 20; ++i) {
    const json& day = days[i];
    EXPECT_EQ(day["day"], i + 1) << day;
    // Map 0 once, then 1 to 9 over and over.
    EXPECT_EQ(day["map"], i == 0 ? 0 : (i - 1) % 9 + 1) << day;
    EXPECT_GT(day["seconds"].get<double>(), 0) << day;
    EXPECT_GE(day["videos"].get<int>(), 1) << "the money dialog's video at least: " << day;
    // The day's seconds are split without a gap or an overlap, and the videos watched show in it.
    double parts = 0;
    for (const auto& [name, seconds] : day["parts"].items()) parts += seconds.get<double>();
    EXPECT_NEAR(parts, day["seconds"].get<double>(), 0.5) << day;
    EXPECT_GT(day["parts"]["videos"].get<double>(), 0) << day;
    EXPECT_NEAR(day["parts"]["cleaning"].get<double>(), day["cleaning"].get<double>() * day["seconds"].get<double>(),
                0.5)
        << day;
  }
  EXPECT_GT(days.back()["levels"]["range"].get<int>(), 0);
}

}  // namespace
