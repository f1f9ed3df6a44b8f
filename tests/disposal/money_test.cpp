/*
 * Follows a coin from the spawner to the wallet: it is thrown, lands, is touched by the player,
 * rises, flies to the money target, pays and goes inactive in the pool. The pickup tests repeat
 * this at three frame rates, since the movement must give the same result whatever the step. The
 * remaining checks cover reuse, where a coin must come out of the pool with no trace of its last
 * trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "disposal/Money.h"
#include "tests/disposal/disposal_world.h"

using platform::GameObject;
using platform::PrefsStore;
using platform::Vec3;
using testing_support::DisposalWorld;

namespace {

// The parameter is the length of a frame in seconds.
class MoneyPickupTest : public ::testing::TestWithParam<double> {
protected:
  // One coin of a 100 budget, lying on the ground.
  MoneyPickupTest() {
    // Mass 30 releases 100, which is one coin. It is thrown after about five seconds, and the rest
    // of the eight lets it land.
    w.spawner().RenewBudget(30);
    w.h.RunFor(8, GetParam());
    coin = w.spawner().prefabMoneyPool.at(0).get();
  }
  DisposalWorld w{{.totalmassbush = 30}};
  platform::GameObject* coin = nullptr;
};

TEST_P(MoneyPickupTest, PaysExactlyOnceWhenItReachesTheMoneyTarget) {
  w.PutPlayer(coin->transform.position());
  w.h.RunFor(1.4, GetParam());
  EXPECT_TRUE(coin->activeSelf()) << "still rising";
  EXPECT_EQ(w.wallet().money, 0);

  w.h.RunFor(2, GetParam());
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(w.wallet().money, 100);
  EXPECT_EQ(w.wallet().moneyhadtake, 100);
  EXPECT_EQ(PrefsStore::GetInt(keys::money), 100);
  EXPECT_LE(glm::distance(coin->transform.position(), testing_support::kMoneyTarget), 1.0f);

  // Three more seconds at the same spot would expose a second payment.
  w.h.RunFor(3, GetParam());
  EXPECT_EQ(w.wallet().money, 100);
}

// The coin lies beside and below the money target, so moving to the player and rising
// bring it nearer too: from the touch to the payment it never draws back.
TEST_P(MoneyPickupTest, ClosesInOnTheMoneyTargetEveryFrame) {
  auto toTarget = [&] { return glm::distance(coin->transform.position(), testing_support::kMoneyTarget); };
  w.PutPlayer(coin->transform.position());
  float last = toTarget();
  // The frame cap ends the loop if the coin never arrives; the check after it then fails instead
  // of the test hanging.
  for (int frame = 0; coin->activeSelf() && frame < 600; ++frame) {
    w.h.Frame(GetParam());
    ASSERT_LE(toTarget(), last + 1e-4f) << "frame " << frame;
    last = toTarget();
  }
  EXPECT_FALSE(coin->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, MoneyPickupTest, ::testing::Values(1.0 / 20, 1.0 / 60, 1.0 / 144),
                         [](const auto& info) { return "Fps" + std::to_string(std::lround(1 / info.param)); });

TEST_P(MoneyPickupTest, AReusedCoinShowsAtFullSizeAndDoesNotSpinAgain) {
  w.PutPlayer(coin->transform.position());
  w.h.RunFor(4, GetParam());
  w.PutPlayer(testing_support::kAway);
  // Raising the mass to 60 lifts the budget from 100 to 200, so one more coin is due. The first
  // has been collected, so the pool must hand out the same object and stay at size 1.
  w.spawner().RenewBudget(60);
  w.h.RunFor(5.1, GetParam());

  ASSERT_EQ(w.spawner().prefabMoneyPool.size(), 1u);
  ASSERT_TRUE(coin->activeSelf());
  const auto& model = coin->GetComponent<Money>()->money->transform;
  EXPECT_EQ(model.localScale(), Vec3(1, 1, 1));
  w.h.RunFor(1, GetParam());
  EXPECT_LT(platform::Angle(model.localRotation(), platform::kIdentity), 0.5f);
}

TEST(MoneyTest, ACoinCaughtInTheAirIsThrownAfreshFromThePool) {
  DisposalWorld w({.totalmassbush = 60});
  w.spawner().RenewBudget(60);
  w.h.RunFor(5.1);
  GameObject* coin = w.spawner().prefabMoneyPool.at(0).get();
  ASSERT_GT(coin->transform.position().y, 1) << "still in the air";
  // The player's capsule is centred 0.8 above its origin, so this lowers it to centre on the coin.
  w.PutPlayer(coin->transform.position() - Vec3(0, 0.8f, 0));
  w.h.Step(2);
  ASSERT_FALSE(coin->GetComponent<Money>()->collidermoney->enabled()) << "caught";
  w.PutPlayer(testing_support::kAway);
  w.h.RunFor(4);
  ASSERT_EQ(w.wallet().money, 100);

  GameObject& thrown = w.spawner().GetMoney();
  ASSERT_EQ(&thrown, coin);
  // Speed left over from the first fall would add to the impulse and move the length away from 6.
  EXPECT_NEAR(glm::length(coin->GetComponent<platform::Rigidbody>()->velocity), 6, 1e-4f) << "the impulse alone";
}

}  // namespace
