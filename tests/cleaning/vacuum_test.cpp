/*
 * Covers the vacuum's reach and what happens when a bush comes into it. The reach follows from the
 * stored level and area boost and ends up as the radius of a sphere collider. The contact tests
 * move the player's body next to a bush or away from it and take one step, so that the physics
 * reports the entry or exit. Depending on `canClean`, an entry either collects the bush's mass or
 * makes it shake.
 */
#include <gtest/gtest.h>

#include <map>

#include "flow/SavedKeys.h"
#include "platform/prefs_store.h"
#include "tests/cleaning/cleaning_world.h"

using platform::GameObject;
using platform::PrefsStore;
using platform::Vec3;

namespace {

// Levels 0 and 1 share the radius 1.0; from there each level adds 0.05, so level 11 has 1 + 10 *
// 0.05 = 1.5.
TEST(VacuumRadiusTest, GrowsByAFiftiethFromTheFirstLevel) {
  const std::map<int, float> radius{{0, 1.0f}, {1, 1.0f}, {2, 1.05f}, {3, 1.10f}, {11, 1.5f}};
  for (const auto& [level, expected] : radius) EXPECT_FLOAT_EQ(Vacuum::CalculateValue(level), expected) << level;
}

struct RangeCase {
  int level;
  float boostArea;
  float range;
  float radius;
};

class VacuumRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(VacuumRangeTest, TheSphereIsTheLevelsRadiusPlusTheStoredAreaBoost) {
  const RangeCase c = GetParam();
  testing_support::CleaningWorld w([&] {
    PrefsStore::SetInt(keys::vacuumLv, c.level);
    PrefsStore::SetFloat(keys::boostArea, c.boostArea);
  });
  EXPECT_FLOAT_EQ(w.vacuum().range, c.range);
  EXPECT_FLOAT_EQ(w.vacuum().collider->radius, c.radius);
}

// The boost goes into the collider but not into `range`: level 5 has a range of 1 + 4 * 0.05 =
// 1.2, and 0.6 more makes a sphere of 1.8.
INSTANTIATE_TEST_SUITE_P(Levels, VacuumRangeTest,
                         ::testing::Values(RangeCase{0, 0, 1.0f, 1.0f}, RangeCase{1, 0, 1.0f, 1.0f},
                                           RangeCase{5, 0.6f, 1.2f, 1.8f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class VacuumContactTest : public ::testing::Test {
protected:
  VacuumContactTest() {
    bush = &w.MakeBush(kBushAt, 0, 5);
    w.h.Step();
  }
  void WalkOnto() {
    // Half a unit from the bush is within the smallest radius of 1.0, while WalkAway goes 12 units
    // off, far beyond it.
    w.body->transform.SetPosition(kBushAt - Vec3(0.5f, 0, 0));
    w.h.Step();
  }
  void WalkAway() {
    w.body->transform.SetPosition({-6, 0, 0});
    w.h.Step();
  }
  platform::Animator& shake() { return *bush->GetComponent<platform::Animator>(); }

  static constexpr Vec3 kBushAt{6, 0, 0};
  testing_support::CleaningWorld w;
  GameObject* bush = nullptr;
};

TEST_F(VacuumContactTest, ABushEnteringTheRangeIsCleaned) {
  WalkOnto();
  EXPECT_FLOAT_EQ(w.pump().mass, 5);
  EXPECT_EQ(w.bushes().totalbushhadclean, 1);
}

TEST_F(VacuumContactTest, WhileFullABushShakesInRangeAndRestsWhenLeft) {
  // Setting the flag directly leaves the pump empty, so a mass of 0 afterwards proves that nothing
  // was collected.
  w.vacuum().canClean = false;
  WalkOnto();
  EXPECT_TRUE(shake().enabled());
  EXPECT_TRUE(shake().IsPlaying("bush_Run"));
  EXPECT_FLOAT_EQ(w.pump().mass, 0);

  WalkAway();
  EXPECT_FALSE(shake().enabled());
  EXPECT_EQ(shake().CurrentStateName(), "bush_Def");
  EXPECT_TRUE(bush->activeSelf());

  const platform::Transform& visual = *bush->transform.Find("Visual");
  w.h.Step(5);
  EXPECT_NE(visual.localScale(), Vec3(1, 1, 1)) << "wobbles as it settles";
  w.h.RunFor(1);
  // The comparison is exact, so the settling must finish on precisely the resting scale and
  // position and not merely come close.
  EXPECT_EQ(visual.localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(visual.localPosition(), Vec3(0, 0, 0));
}

// Only an entry starts a cleaning, so a bush already inside waits for the next one.
TEST_F(VacuumContactTest, ABushAlreadyInRangeWhenCleaningResumesWaitsForTheNextEntry) {
  w.vacuum().canClean = false;
  WalkOnto();
  w.vacuum().canClean = true;
  w.h.Step(3);
  EXPECT_FLOAT_EQ(w.pump().mass, 0);

  // The step inside WalkAway is needed for the exit to register; without it the return would not
  // count as a new entry.
  WalkAway();
  WalkOnto();
  EXPECT_FLOAT_EQ(w.pump().mass, 5);
}

}  // namespace
