#include "app/desktop/frame_schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::FrameSchedule;
using std::chrono::microseconds;

// A frame's work ends `workUs` after the previous wake-up; the sleep then oversleeps by `lateUs`.
struct FrameRun {
  const char* name;
  std::vector<long> workUs;
  long lateUs;
  // Expected wake-up times, in microseconds from the start.
  std::vector<long> wakesUs;
};

class FrameScheduleTest : public ::testing::TestWithParam<FrameRun> {};

TEST_P(FrameScheduleTest, WakesOnTheSchedule) {
  const FrameRun& run = GetParam();
  const FrameSchedule::Clock::time_point start{};
  FrameSchedule schedule;
  FrameSchedule::Clock::time_point wake = start;
  std::vector<long> wakes;
  for (long work : run.workUs) {
    const auto workEnd = wake + microseconds(work);
    const auto deadline = schedule.Next(workEnd, 50);
    wake = std::max(deadline, workEnd) + microseconds(run.lateUs);
    wakes.push_back(std::chrono::duration_cast<microseconds>(wake - start).count());
  }
  EXPECT_EQ(wakes, run.wakesUs);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FrameScheduleTest,
    ::testing::Values(
        // 50 frames a second: one every 20 000 µs, the first a frame after the first call.
        FrameRun{"Punctual", {5000, 5000, 5000}, 0, {25000, 45000, 65000}},
        // Waking 300 µs late every time does not push the later frames back.
        FrameRun{"LateWakesDoNotAccumulate", {5000, 5000, 5000}, 300, {25300, 45300, 65300}},
        // A frame that overruns by less than a frame is made up by the next one.
        FrameRun{"ShortOverrunCaughtUp", {5000, 30000, 5000, 5000}, 0, {25000, 55000, 65000, 85000}},
        // A stall of several frames restarts the schedule from its end instead of rushing.
        FrameRun{"StallResynchronises", {5000, 100000, 5000, 5000}, 0, {25000, 125000, 145000, 165000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameScheduleNoLimitTest, NoTargetMeansNoWaitAndAFreshScheduleAfter) {
  FrameSchedule schedule;
  const FrameSchedule::Clock::time_point t{microseconds(1000)};
  EXPECT_EQ(schedule.Next(t, 0), t);
  EXPECT_EQ(schedule.Next(t, -5), t);
  EXPECT_EQ(schedule.Next(t, 50), t + microseconds(20000));
}

}  // namespace
