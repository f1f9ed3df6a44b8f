/*
 * Checks the vacuum's reach and what happens to bushes that come into it. The reach is worked out
 * from the stored level and boost when a world is built. The contact tests move the player onto or
 * off a bush and step the world so that contacts are noticed, then read the result from the pump's
 * mass and the bush's shaking. Bushes that can't be taken yet are held while in range and tried
 * again on later steps.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/prefs_store.h"
#include "presentation/SuctionStream.h"
#include "saved/SavedKeys.h"
#include "tests/cleaning/cleaning_world.h"

using platform::GameObject;
using platform::PrefsStore;
using platform::Vec3;

namespace {

TEST(VacuumRadiusTest, GrowsByAFiftiethFromTheFirstLevel) {
  // Levels 0 and 1 share the radius 1; after that each level adds 0.05, so level 11 gives 1 + 10 *
  // 0.05 = 1.5.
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
  // The boost goes only into the sphere: level 5 keeps a range of 1.2 while the collider becomes
  // 1.2 + 0.6 = 1.8.
  EXPECT_FLOAT_EQ(w.vacuum().range, c.range);
  EXPECT_FLOAT_EQ(w.vacuum().collider->radius, c.radius);
}

// The names use the level alone, so two cases may not share one.
INSTANTIATE_TEST_SUITE_P(Levels, VacuumRangeTest,
                         ::testing::Values(RangeCase{0, 0, 1.0f, 1.0f}, RangeCase{1, 0, 1.0f, 1.0f},
                                           RangeCase{5, 0.6f, 1.2f, 1.8f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class VacuumContactTest : public ::testing::Test {
protected:
  VacuumContactTest() {
    bush = &w.MakeBush(kBushAt, 0, 5);
    // A new bush starts only at the next frame, so it needs this step before the player arrives.
    w.h.Step();
  }
  void WalkOnto() {
    // Half a unit from the bush, inside even the smallest radius of 1. The body is placed there
    // directly, and the step lets the contact register.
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
  ASSERT_TRUE(SuctionStream::stream);
  EXPECT_TRUE(SuctionStream::stream->particle->isPlaying()) << "the nozzle's stream shows the pile flying in";
}

TEST_F(VacuumContactTest, WhileFullABushShakesInRangeAndRestsWhenLeft) {
  // Blocks the vacuum by hand, which leaves the pump empty; any mass would then show that a bush
  // was taken.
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
  // Compared exactly, so the wobble has to end by restoring the rest values, not merely by fading
  // close to them.
  EXPECT_EQ(visual.localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(visual.localPosition(), Vec3(0, 0, 0));
}

// A range may cover the whole map, which no bush then leaves: a bush the full pump held back is
// taken once the pump has room again, where it stands.
TEST_F(VacuumContactTest, ABushHeldBackByTheFullPumpIsTakenOnceThePumpHasRoom) {
  w.vacuum().canClean = false;
  WalkOnto();
  w.h.Step(3);
  EXPECT_FLOAT_EQ(w.pump().mass, 0);

  // The player has not moved, so no new entry can occur; the bush must be taken from those already
  // waiting.
  w.vacuum().canClean = true;
  w.h.Step();
  EXPECT_FLOAT_EQ(w.pump().mass, 5);
  EXPECT_EQ(w.bushes().totalbushhadclean, 1);
  EXPECT_FALSE(shake().enabled());
  w.h.Step(5);
  EXPECT_FLOAT_EQ(w.pump().mass, 5) << "taken once";
}

TEST_F(VacuumContactTest, ABushThatLeftWhileHeldBackWaitsForTheNextEntry) {
  w.vacuum().canClean = false;
  WalkOnto();
  // Leaving has to drop the bush from those waiting, or it would be taken from afar once the
  // vacuum may clean again.
  WalkAway();
  w.vacuum().canClean = true;
  w.h.Step(3);
  EXPECT_FLOAT_EQ(w.pump().mass, 0);

  WalkOnto();
  EXPECT_FLOAT_EQ(w.pump().mass, 5);
}

// Bushes wait in range in the order they came; each taken may fill the pump again, and the rest
// shake on until the next emptying.
TEST_F(VacuumContactTest, HeldBackBushesAreTakenInTurnAsThePumpEmpties) {
  // With the fixture's bush of mass 5 in front, 5 + 80 = 85 passes the capacity of 80, so the pump
  // fills before the third bush gets its turn.
  GameObject& heavy = w.MakeBush(kBushAt, 0, 80);
  GameObject& last = w.MakeBush(kBushAt, 0, 2);
  w.h.Step();
  w.vacuum().canClean = false;
  WalkOnto();
  auto shaking = [](GameObject& pile) { return pile.GetComponent<platform::Animator>()->enabled(); };
  ASSERT_TRUE(shaking(*bush) && shaking(heavy) && shaking(last));

  w.vacuum().canClean = true;
  w.h.Step();
  EXPECT_FLOAT_EQ(w.pump().mass, 85) << "the heavy one filled the pump";
  EXPECT_FALSE(w.vacuum().canClean);
  EXPECT_TRUE(shaking(last));

  // Stands in for an emptying; with the mass reset, the 2 read below can only come from the last
  // bush.
  w.pump().mass = 0;
  w.vacuum().canClean = true;
  w.h.Step();
  EXPECT_FLOAT_EQ(w.pump().mass, 2);
  EXPECT_FALSE(shaking(last));
}

TEST_F(VacuumContactTest, ABushTooStrongInRangeIsTakenOnceThePowerLevelReachesIt) {
  GameObject& strong = w.MakeBush(kBushAt, 1, 7);
  w.h.Step();
  WalkOnto();
  EXPECT_FLOAT_EQ(w.pump().mass, 5);
  w.h.Step(3);
  EXPECT_FLOAT_EQ(w.pump().mass, 5);

  // Equal levels are enough: at power 1 the level 1 bush is taken without a new entry, and 5 + 7
  // makes 12.
  w.levels().PumpLv = 1;
  w.h.Step();
  EXPECT_FLOAT_EQ(w.pump().mass, 12);
  EXPECT_FALSE(strong.GetComponent<platform::Collider>()->enabled());
}

}  // namespace
