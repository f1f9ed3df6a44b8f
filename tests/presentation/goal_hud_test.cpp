#include <gtest/gtest.h>

#include <array>

#include "presentation/CapacityMeter.h"
#include "presentation/GoalCard.h"
#include "presentation/GoalPointer.h"
#include "progression/FirstDayTips.h"

namespace {

TEST(GoalCardTest, ShowsTheFirstRequestNotYetMet) {
  struct Case {
    std::array<int, 3> checked;
    int current;
  };
  // Screws found before the 80 % leave the 80 % current; with all three met there is none.
  for (const Case c :
       {Case{{0, 0, 0}, 0}, Case{{1, 0, 0}, 1}, Case{{0, 1, 0}, 0}, Case{{1, 1, 0}, 2}, Case{{1, 1, 1}, -1}}) {
    EXPECT_EQ(GoalCard::CurrentRequest(c.checked), c.current) << c.checked[0] << c.checked[1] << c.checked[2];
  }
}

TEST(GoalCardTest, GaugeIsFullExactlyWhenTheRequestIsMet) {
  struct Case {
    int request, cleaned, sumbush, taken, sumscrew;
    float fill;
  };
  // 51 bushes: the 80 % request is met at the 40th (whole bushes), the 90 % at the 45th.
  for (const Case c : {Case{0, 0, 51, 0, 3, 0}, Case{0, 20, 51, 0, 3, 0.5f}, Case{0, 40, 51, 0, 3, 1},
                       Case{0, 39, 51, 0, 3, 39.0f / 40}, Case{2, 45, 51, 0, 3, 1}, Case{2, 44, 51, 0, 3, 44.0f / 45},
                       Case{0, 51, 51, 0, 3, 1}, Case{1, 0, 51, 2, 3, 2.0f / 3}, Case{1, 51, 51, 3, 3, 1},
                       // Nothing to count: an empty gauge, never a division by zero.
                       Case{1, 0, 51, 0, 0, 0}, Case{0, 5, 0, 0, 3, 0},
                       // More counted than placed (a stored count over a smaller map) stays full.
                       Case{1, 0, 51, 9, 3, 1}, Case{-1, 0, 51, 0, 3, 1}}) {
    EXPECT_FLOAT_EQ(GoalCard::Fraction(c.request, c.cleaned, c.sumbush, c.taken, c.sumscrew), c.fill)
        << "request " << c.request << ": " << c.cleaned << " of " << c.sumbush << " bushes, " << c.taken << " of "
        << c.sumscrew << " screws";
  }
}

TEST(GoalCardTest, DescribesEachRequestAsThePanelDoes) {
  EXPECT_EQ(GoalCard::Describe(0, 4), "Clean <color=#11A0D1>80%</color> of the garbage");
  EXPECT_EQ(GoalCard::Describe(1, 4), "Recover <color=#11A0D1>4</color> screws");
  EXPECT_EQ(GoalCard::Describe(2, 4), "Clean <color=#11A0D1>90%</color> of the garbage");
}

TEST(CapacityMeterTest, ReadsMassAgainstCapacityWithTheBoost) {
  struct Case {
    float mass, massmax, boost;
    float fill;
    const char* label;
  };
  for (const Case c : {Case{0, 80, 0, 0, "0 / 80"}, Case{40, 80, 0, 0.5f, "40 / 80"},
                       // Just under full reads under the capacity, never as a full meter's number.
                       Case{79.5f, 80, 0, 79.5f / 80, "79 / 80"}, Case{80, 80, 0, 1, "80 / 80"},
                       Case{96, 80, 0, 1, "80 / 80"}, Case{60, 80, 40, 0.5f, "60 / 120"},
                       // A boost is held to the capacity as the full test holds it.
                       Case{80, 80, 1e9f, 0.5f, "80 / 160"}, Case{-5, 80, 0, 0, "0 / 80"},
                       // A pump that holds nothing is full.
                       Case{0, 0, 0, 1, "0 / 0"}}) {
    const float capacity = CapacityMeter::Capacity(c.massmax, c.boost);
    EXPECT_FLOAT_EQ(CapacityMeter::Fraction(c.mass, capacity), c.fill) << c.mass << " in " << c.massmax;
    EXPECT_EQ(CapacityMeter::Label(c.mass, capacity), c.label);
  }
}

TEST(GoalPointerTest, PointsToTheCartWhenFullElseToAWaitingReward) {
  using Goal = GoalPointer::Goal;
  struct Case {
    bool full;
    std::array<int, 3> checked, taken;
    Goal goal;
  };
  for (const Case c :
       {Case{false, {0, 0, 0}, {0, 0, 0}, Goal::None}, Case{true, {0, 0, 0}, {0, 0, 0}, Goal::Cart},
        Case{false, {1, 0, 0}, {0, 0, 0}, Goal::Client}, Case{true, {1, 0, 0}, {0, 0, 0}, Goal::Cart},
        Case{false, {1, 1, 0}, {1, 1, 0}, Goal::None}, Case{false, {1, 1, 1}, {1, 1, 0}, Goal::Client}}) {
    EXPECT_EQ(GoalPointer::Choose(c.full, c.checked, c.taken), c.goal) << "full " << c.full;
  }
}

TEST(FirstDayTipsTest, TeachesTheClientThenTheCoinsThenTheBoostPad) {
  using Tip = FirstDayTips::Tip;
  using Seen = FirstDayTips::Seen;
  struct Case {
    Seen seen;
    Tip tip;
  };
  for (const Case c :
       {Case{Seen{}, Tip::Client}, Case{Seen{true, false, false, false}, Tip::None},
        // Coins lying there come first, even before the requests were seen.
        Case{Seen{false, true, false, false}, Tip::Coins}, Case{Seen{true, true, false, false}, Tip::Coins},
        Case{Seen{true, true, true, false}, Tip::Boost}, Case{Seen{false, true, true, false}, Tip::Client},
        Case{Seen{true, true, true, true}, Tip::None}}) {
    EXPECT_EQ(FirstDayTips::Choose(c.seen), c.tip)
        << c.seen.requests << c.seen.coins << c.seen.upgrades << c.seen.boost;
  }
}

}  // namespace
