/*
 * Checks how the pump gathers mass, turns full and manages the stack of bags behind the player.
 * Mass goes in through AddMass, which counts bushes, saves the progress, adds bags and, at
 * capacity, switches the full indicator and stops the vacuum. The bag tests place bags by hand and
 * then call one pump method at a time, so the positions can be worked out from the anchor and the
 * pump's forward direction. The pool holds bags for reuse, while the stack lists those being
 * carried.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/prefs_store.h"
#include "platform/time.h"
#include "saved/SavedKeys.h"
#include "tests/cleaning/cleaning_world.h"
#include "tests/support/vec_near.h"

using platform::GameObject;
using platform::PrefsStore;
using platform::Vec3;

namespace {

using testing_support::ExpectVecNear;

class PumpTest : public ::testing::Test {
protected:
  Pump& pump() { return w.pump(); }
  // Returns the pump's live list, so a test that changes it changes the stack itself.
  std::vector<platform::Ref<GameObject>>& bags() { return pump().prefabBags; }
  Vec3 at(int bag) { return bags()[bag]->transform.position(); }
  // Puts bags on the stack without going through AddMass, so no mass or bushes are counted; GetBag
  // also makes them known to the pool.
  void Carry(std::initializer_list<Vec3> places) {
    for (const Vec3& place : places) bags().push_back(&pump().GetBag(place));
  }

  testing_support::CleaningWorld w;
};

TEST(PumpCapacityTest, FollowsTheLevelTable) {
  // Each level adds 5 more than the one before: 25 from level 0 to 1, 30 to level 2, and 70 from
  // level 9 to 10.
  const std::map<int, float> capacity{{0, 80},  {1, 105}, {2, 135}, {3, 170}, {4, 210}, {5, 255},
                                      {6, 305}, {7, 360}, {8, 420}, {9, 485}, {10, 555}};
  for (const auto& [level, expected] : capacity) EXPECT_FLOAT_EQ(Pump::CalculateValue(level), expected) << level;
}

struct FullCase {
  int capacityLevel;
  float boostGC;
  float mass;
  bool full;
};

class PumpFullTest : public ::testing::TestWithParam<FullCase> {};

TEST_P(PumpFullTest, TurnsFullAtCapacityPlusTheStoredBoost) {
  const FullCase c = GetParam();
  // Builds its own world because the level and the boost must be in the store before the pump
  // reads them.
  testing_support::CleaningWorld w([&] {
    PrefsStore::SetInt(keys::garbageCapacityLv, c.capacityLevel);
    PrefsStore::SetFloat(keys::boostGC, c.boostGC);
  });
  w.pump().AddMass(c.mass, 0);

  EXPECT_EQ(w.full().isfull, c.full);
  EXPECT_EQ(w.vacuum().canClean, !c.full);
  // Turning full clears the count in memory, but the stored count keeps the 1 that this bush made,
  // so the two differ on purpose.
  EXPECT_EQ(w.pump().bushindex, c.full ? 0 : 1);
  EXPECT_EQ(PrefsStore::GetInt(keys::bushindex), 1);
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::mass), c.mass);
  if (c.full) {
    EXPECT_TRUE(w.full().animator->enabled());
    EXPECT_EQ(w.full().animator->CurrentStateName(), "Full_Show");
    EXPECT_EQ(w.animatorOf(w.pump()).CurrentStateName(), "Player_full");
    EXPECT_EQ(w.animatorOf(w.vacuum()).CurrentStateName(), "Player_full");
  }
}

// The limit itself counts as full: 80 at level 0, 80 + 40 = 120 with the boost, and 170 at level
// 3.
INSTANTIATE_TEST_SUITE_P(Thresholds, PumpFullTest,
                         ::testing::Values(FullCase{0, 0, 79.5f, false}, FullCase{0, 0, 80, true},
                                           FullCase{0, 40, 119.5f, false}, FullCase{0, 40, 120, true},
                                           FullCase{3, 0, 169.9f, false}, FullCase{3, 0, 170, true}),
                         [](const auto& info) {
                           // Test names must be unique and free of dots, so the boost is cut to a
                           // whole number and the last word tells apart the two cases that share a
                           // level and boost.
                           return "CapacityLevel" + std::to_string(info.param.capacityLevel) + "Boost" +
                                  std::to_string(static_cast<int>(info.param.boostGC)) +
                                  (info.param.full ? "AtTheLimit" : "JustBelow");
                         });

TEST_F(PumpTest, AddsABagAtTheTenthBushAndAgainAtTheSixtiethAfterTheWrap) {
  // Only these bushes are checked. The count wraps to 0 at the 50th, so the 60th is again a tenth
  // bush and brings the second bag.
  const std::map<int, std::size_t> bagsAfter{{9, 0}, {10, 1}, {49, 1}, {50, 1}, {59, 1}, {60, 2}};
  for (int bush = 1; bush <= 60; ++bush) {
    pump().AddMass(1, static_cast<float>(bush));
    if (bagsAfter.contains(bush)) {
      EXPECT_EQ(bags().size(), bagsAfter.at(bush)) << "after bush " << bush;
    }
    // The store is written before the wrap, so it holds 50 while the count in memory is already 0.
    if (bush == 50) {
      EXPECT_EQ(pump().bushindex, 0);
      EXPECT_EQ(PrefsStore::GetInt(keys::bushindex), 50);
    }
  }
  EXPECT_EQ(PrefsStore::GetInt(keys::totalbag), 2);
  // 60 bushes of mass 1 stay under the capacity of 80, so turning full never disturbs the count.
  EXPECT_FALSE(w.full().isfull);
}

// The store gives back at most 1 000 bags, so the stack stops there and the stored count
// stays what a restart rebuilds.
TEST_F(PumpTest, TheStackStopsAtTheBagsTheStoreGivesBack) {
  for (int bag = 0; bag < 1000; ++bag) Carry({Vec3(0, 0, -static_cast<float>(bag))});
  // Ten bushes would normally bring a bag, and their mass of 10 is well below the capacity, so
  // only the limit on the stack can hold it back.
  for (int bush = 1; bush <= 10; ++bush) pump().AddMass(1, static_cast<float>(bush));
  EXPECT_EQ(bags().size(), 1000u);
  EXPECT_EQ(PrefsStore::GetInt(keys::totalbag), 1000);
}

TEST_F(PumpTest, TurningFullBeforeTheTenthBushResetsTheCountAndAddsNoBag) {
  // Six bushes make 72 and the seventh makes 84, which passes 80 three bushes before a bag would
  // be due.
  for (int bush = 0; bush < 7; ++bush) pump().AddMass(12, 0);
  EXPECT_TRUE(w.full().isfull);
  EXPECT_EQ(pump().bushindex, 0);
  EXPECT_TRUE(bags().empty());
}

TEST_F(PumpTest, ANewBagGoesOneUnitBehindTheEndOfTheStack) {
  pump().SpawnBag();
  ExpectVecNear(at(0), w.anchor() - w.forward());

  pump().SpawnBag();
  w.body->transform.SetEulerAngles({0, 90, 0});
  pump().SpawnBag();
  // At a yaw of 90 degrees forward is +x. The new bag lines up behind the last bag along the
  // direction the pump faces now, not along the older part of the stack.
  ExpectVecNear(at(2), at(1) - Vec3(1, 0, 0));
}

TEST_F(PumpTest, AReturnedBagIsReusedInPoolOrder) {
  Carry({{5, 0, 0}, {6, 0, 0}, {7, 0, 0}});
  GameObject& second = *bags()[1];
  // The third bag goes back before the second, yet the second is handed out first: the pool's own
  // order decides, not the order of return.
  pump().ReturnBag(*bags()[2], 0.5f);
  pump().ReturnBag(second, 0.5f);
  w.h.RunFor(0.4);
  EXPECT_TRUE(second.activeSelf());
  w.h.RunFor(0.2);
  EXPECT_FALSE(second.activeSelf());

  GameObject& reused = pump().GetBag({1, 2, 3});
  EXPECT_EQ(&reused, &second);
  EXPECT_TRUE(reused.activeSelf());
  ExpectVecNear(reused.transform.position(), {1, 2, 3});
  // Still three, because the request was met from the pool without making another bag.
  EXPECT_EQ(pump().prefabBagPool.size(), 3u);
}

struct FollowCase {
  const char* name;
  std::vector<float> gaps;   // distance of each bag from the one ahead (bag 0: from the target)
  std::vector<float> moved;  // how far each bag moves in one step
};

class PumpFollowTest : public PumpTest, public ::testing::WithParamInterface<FollowCase> {};

// The stack is laid out straight behind the anchor, along the pump's backward direction.
TEST_P(PumpFollowTest, OneStepMovesEachBagAtMostThePlayersPaceTowardTheOneAhead) {
  const FollowCase c = GetParam();
  // Set by hand, as no player step runs here; MoveBag takes the pace from it, and at 10 one frame
  // allows 0.2 units.
  w.player().total = 10;
  const float s = platform::Time::DeltaTime() * w.player().total;
  ASSERT_FLOAT_EQ(s, 0.2f);
  // The first bag aims one unit behind the anchor, so its gap is counted from there and not from
  // the anchor.
  Vec3 place = w.anchor() - w.forward();
  std::vector<Vec3> before;
  for (float gap : c.gaps) {
    place = place - gap * w.forward();
    before.push_back(place);
    Carry({place});
  }

  pump().MoveBag();

  for (std::size_t i = 0; i < c.gaps.size(); ++i)
    EXPECT_NEAR(glm::distance(at(static_cast<int>(i)), before[i]), c.moved[i], 1e-4f) << c.name << " bag " << i;
}

// A gap of 0.15 is below the 0.2 allowed, so the bag lands without overshooting. In the last case
// the second bag is only 0.9 behind the first, so it stays put, and so does the third although it
// is 5 away.
INSTANTIATE_TEST_SUITE_P(Stacks, PumpFollowTest,
                         ::testing::Values(FollowCase{"far", {5}, {0.2f}},
                                           FollowCase{"landsOnTheTarget", {0.15f}, {0.15f}},
                                           FollowCase{"chain", {0, 1.5f, 3}, {0, 0.2f, 0.2f}},
                                           FollowCase{"tooCloseStopsTheRest", {0, 0.9f, 5}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PumpTest, SetBagsLinesTheStackUpAndKeepsOnlyItInThePool) {
  Carry({{4, 0, 4}, {-3, 0, 2}, {9, 0, 1}});
  GameObject& loose = pump().GetBag({0, 0, 8});
  // An inactive bag in the pool is what GetBag would normally hand out again, so this shows that
  // SetBags really dropped it.
  loose.SetActive(false);

  pump().SetBags();

  for (int i = 0; i < 3; ++i) ExpectVecNear(at(i), w.anchor() - static_cast<float>(i + 1) * w.forward());
  ASSERT_EQ(pump().prefabBagPool.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pump().prefabBagPool[i].get(), bags()[i].get());
  EXPECT_NE(&pump().GetBag({0, 0, 0}), &loose);
}

TEST_F(PumpTest, CheckBagRebuildsTheStoredStackInALine) {
  // The world started with no bags stored, so the three found afterwards come from this call
  // alone.
  PrefsStore::SetInt(keys::totalbag, 3);
  pump().CheckBag();
  ASSERT_EQ(bags().size(), 3u);
  for (int i = 0; i < 3; ++i) ExpectVecNear(at(i), w.anchor() - static_cast<float>(i + 1) * w.forward());
}

TEST_F(PumpTest, TheIndicatorOnlyActsOnAChangeOfState) {
  Full& full = w.full();
  const std::string resting = full.animator->CurrentStateName();
  full.TurnOff();
  EXPECT_EQ(full.animator->CurrentStateName(), resting);
  EXPECT_FALSE(full.animator->enabled());

  full.TurnOn();
  // Long enough for the show animation to end, so a second TurnOn that started it again would be
  // seen still playing.
  w.h.RunFor(0.5);
  full.TurnOn();
  EXPECT_FALSE(full.animator->IsPlaying("Full_Show"));

  full.TurnOff();
  EXPECT_FALSE(full.isfull);
  EXPECT_TRUE(full.animator->enabled());
  EXPECT_EQ(full.animator->CurrentStateName(), "Full_Hide");
  EXPECT_EQ(w.animatorOf(pump()).CurrentStateName(), "Player_def");
  EXPECT_EQ(w.animatorOf(w.vacuum()).CurrentStateName(), "Player_def");
}

}  // namespace
