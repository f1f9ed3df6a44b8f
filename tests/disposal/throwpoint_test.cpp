/*
 * Checks how the spawner turns cleaned mass into coins: the mass sets a money budget, and a
 * routine throws one coin of 100 about every five seconds until the amount thrown reaches that
 * budget. Thirty uncollected coins also stop it, and a pickup starts it again. Simulated time is
 * stopped just before and just after a throw is due to pin the rhythm down.
 */
#include <gtest/gtest.h>

#include "disposal/Money.h"
#include "tests/disposal/disposal_world.h"

using platform::PrefsStore;
using testing_support::DisposalWorld;

namespace {

// Each coin stands for 100, so a moneyspawn of 300 means three throws.
int Thrown(Throwpoint& spawner) { return static_cast<int>(spawner.moneyspawn / 100); }

struct Release {
  int mass;
  float money;
};

class ThrowpointReleaseTest : public ::testing::TestWithParam<Release> {};

// The remainder is dropped: 59 units hold one whole thirty and give 100, while 95 hold three and
// give 300.
TEST_P(ThrowpointReleaseTest, IsAHundredForEveryWholeThirtyUnits) {
  EXPECT_EQ(Throwpoint::ReleasedMoney(GetParam().mass), GetParam().money);
}

INSTANTIATE_TEST_SUITE_P(Masses, ThrowpointReleaseTest,
                         ::testing::Values(Release{0, 0}, Release{29, 0}, Release{30, 100}, Release{59, 100},
                                           Release{60, 200}, Release{95, 300}),
                         [](const auto& info) { return "Mass" + std::to_string(info.param.mass); });

TEST(ThrowpointTest, ARenewalThatDoesNotRaiseTheBudgetThrowsNothing) {
  // Mass 95 is worth 300, and the save already counts 300 as taken, so nothing is left to throw.
  DisposalWorld w({.totalmassbush = 95, .moneyhadtake = 300});
  w.spawner().RenewBudget(95);
  EXPECT_FALSE(w.spawner().isSpawningMoney);
  w.h.RunFor(6);
  EXPECT_TRUE(w.spawner().prefabMoneyPool.empty());
}

TEST(ThrowpointTest, TwoRenewalsInARowRunOneRoutine) {
  DisposalWorld w({.totalmassbush = 95});
  w.spawner().RenewBudget(95);
  w.h.RunFor(0.1);
  w.spawner().RenewBudget(95);
  // The clock now reads 4.9 seconds, then 5.1, 10.1 and 20.1. A second routine would show as extra
  // coins at these points.
  w.h.RunFor(4.8);
  EXPECT_EQ(Thrown(w.spawner()), 0);
  w.h.RunFor(0.2);
  EXPECT_EQ(Thrown(w.spawner()), 1);
  w.h.RunFor(5);
  EXPECT_EQ(Thrown(w.spawner()), 2);
  w.h.RunFor(10);
  EXPECT_EQ(Thrown(w.spawner()), 3);
  EXPECT_FALSE(w.spawner().isSpawningMoney);
}

TEST(ThrowpointTest, ARestartThrowsTheCoinsNotYetCollected) {
  // No renewal is called: the start itself resumes. 500 released less 300 taken leaves two coins,
  // and moneyspawn counts on from 300 to 500.
  DisposalWorld w({.moneyhadtake = 300, .moneycanspawn = 500});
  w.h.RunFor(20);
  EXPECT_EQ(w.spawner().prefabMoneyPool.size(), 2u);
  EXPECT_EQ(w.spawner().moneyspawn, 500);
}

TEST(ThrowpointTest, ThirtyLyingCoinsStopTheSpawnerUntilOneIsPickedUp) {
  DisposalWorld w({.totalmassbush = 3000});
  w.spawner().RenewBudget(3000);
  // Mass 3000 allows a hundred coins, but thirty throws take about 150 seconds and then the limit
  // holds.
  w.h.RunFor(160, 0.1);
  ASSERT_EQ(w.spawner().count, 30);
  EXPECT_FALSE(w.spawner().isSpawningMoney);
  EXPECT_EQ(Thrown(w.spawner()), 30);

  auto& coin = *w.spawner().prefabMoneyPool[0]->GetComponent<Money>();
  coin.OnTriggerEnter(*w.player->GetComponent<platform::Collider>());
  EXPECT_EQ(w.spawner().count, 29);
  // The wait after a pickup is a full five seconds, so nothing is thrown yet at 4.9.
  w.h.RunFor(4.9);
  EXPECT_EQ(Thrown(w.spawner()), 30);
  w.h.RunFor(0.2);
  EXPECT_EQ(Thrown(w.spawner()), 31);
  EXPECT_EQ(w.spawner().count, 30);
  EXPECT_EQ(w.spawner().prefabMoneyPool.size(), 30u) << "the collected coin was used again";
}

TEST(ThrowpointTest, CoinsComeToRestOnTheGroundBeyondTheSpawner) {
  DisposalWorld w({.totalmassbush = 95});
  w.spawner().RenewBudget(95);
  // The third coin is thrown at about fifteen seconds, which leaves ten for it to come to rest.
  w.h.RunFor(25);
  ASSERT_EQ(w.spawner().prefabMoneyPool.size(), 3u);
  for (const auto& coin : w.spawner().prefabMoneyPool) {
    EXPECT_EQ(coin->transform.parent(), w.spawner().transform().parent()->parent()) << "a child of the map";
    EXPECT_FLOAT_EQ(coin->GetComponent<platform::Rigidbody>()->velocity.x, 0);
    const auto p = coin->transform.position();
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_GT(p.x, 2);
    EXPECT_GT(p.z, 1);
  }
}

}  // namespace
