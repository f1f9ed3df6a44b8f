/*
 * Drives the player through the joystick in a small cleaning world and checks how it moves, turns,
 * animates and pulls the bags. A push sets the axes, a step lets the components read them, and the
 * test then looks at the body's transform, the animator and the player's total. That total is also
 * the pace of the bags, which links the player to the pump. The last tests cover the reset to the
 * start, the dust box trigger and the stored speed boost.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/joystick.h"
#include "platform/time.h"
#include "tests/cleaning/cleaning_world.h"

using platform::GameObject;
using platform::Vec3;

namespace {

// Leaves the height out, so only movement over the ground counts towards the speed.
float Horizontal(const Vec3& v) { return std::hypot(v.x, v.z); }

class PlayerTest : public ::testing::Test {
protected:
  // The axes hold until the next push, so a single call covers any number of steps after it.
  void Push(float h, float v) { platform::Joystick::Current().SetAxes(h, v); }
  Player& player() { return w.player(); }
  Vec3 position() { return w.body->transform.position(); }
  platform::Animator& moves() { return *player().myanimator; }

  testing_support::CleaningWorld w;
};

struct MoveCase {
  const char* name;
  float h;
  float v;
  float yaw;
  float m;
  float groundSpeed;  // with speed 4
};

class PlayerMoveTest : public PlayerTest, public ::testing::WithParamInterface<MoveCase> {};

// The velocity is the raw deflection scaled by the run speed, so ground speed grows with its square.
TEST_P(PlayerMoveTest, AStepMovesTurnsAndRunsByTheDeflection) {
  const MoveCase c = GetParam();
  const Vec3 start = position();
  // Taken before the step, since the turn is measured from where the body faced at its start.
  const platform::Quat facing = w.body->transform.rotation();
  Push(c.h, c.v);
  w.h.Step();

  // Half a deflection gives a total of 1.5 * 4 * 0.5 = 3 and a ground speed of 3 * 0.5 = 1.5. Past
  // full deflection the total stays capped at 6, but the velocity still uses the raw length: (1,
  // 1) gives 6 * 1.414, about 8.49.
  EXPECT_FLOAT_EQ(player().total, 1.5f * 4 * c.m);
  EXPECT_NEAR(Horizontal(position() - start) / platform::Time::FixedDeltaTime(), c.groundSpeed, 1e-3f);
  EXPECT_EQ(moves().CurrentStateName(), "human_run");
  EXPECT_FLOAT_EQ(moves().speed, c.m);
  const platform::Quat target = platform::Euler(0, c.yaw, 0);
  // One step covers 0.3 of the way to the target yaw. About 0.7 of the angle is left each time, so
  // the 40 further steps bring it to practically nothing.
  EXPECT_NEAR(platform::Angle(w.body->transform.rotation(), platform::Lerp(facing, target, 0.3f)), 0, 0.05f);

  w.h.Step(40);
  EXPECT_NEAR(platform::Angle(w.body->transform.rotation(), target), 0, 0.5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Deflections, PlayerMoveTest,
                         ::testing::Values(MoveCase{"right", 1, 0, 90, 1, 6},
                                           MoveCase{"halfDown", 0, -0.5f, 180, 0.5f, 1.5f},
                                           MoveCase{"beyondFull", 1, 1, 45, 1, 6 * std::sqrt(2.0f)},
                                           MoveCase{"upLeft", -0.6f, 0.8f, -36.869898f, 1, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, AtRestNothingMovesAndTheRunPaceIsKept) {
  // A half push first, to leave a total of 3 and an animator speed of 0.5 that differ from full
  // pace; both must survive the release.
  Push(0, -0.5f);
  w.h.Step();
  w.pump().SpawnBag();
  GameObject& bag = *w.pump().prefabBags[0];
  // Bag and body are placed far apart, so a bag that still followed would visibly move.
  bag.transform.SetPosition({8, 0, 8});
  w.body->transform.SetPosition({2, 3, 1});
  const platform::Quat facing = w.body->transform.rotation();

  Push(0, 0);
  w.h.Step(5);
  EXPECT_EQ(moves().CurrentStateName(), "human_idle");
  EXPECT_FLOAT_EQ(moves().speed, 0.5f);
  EXPECT_NEAR(glm::distance(position(), Vec3(2, 3, 1)), 0, 1e-5f);
  EXPECT_NEAR(platform::Angle(w.body->transform.rotation(), facing), 0, 1e-3f);
  EXPECT_NEAR(glm::distance(bag.transform.position(), Vec3(8, 0, 8)), 0, 1e-5f);
  EXPECT_FLOAT_EQ(player().total, 3);
}

// The bags follow at the pace of the step before, so they stand still in the first one.
TEST_F(PlayerTest, TheBagsFollowAtThePaceOfThePreviousStep) {
  w.pump().SpawnBag();
  GameObject& bag = *w.pump().prefabBags[0];
  bag.transform.SetPosition({0, 0, 9});
  Push(1, 0);
  w.h.Step();
  EXPECT_NEAR(glm::distance(bag.transform.position(), Vec3(0, 0, 9)), 0, 1e-5f);

  w.h.Step();
  // By the second step the total is 1.5 * 4 = 6, so the bag covers 6 times the step length.
  EXPECT_NEAR(glm::distance(bag.transform.position(), Vec3(0, 0, 9)), 6 * platform::Time::FixedDeltaTime(), 1e-4f);
}

TEST_F(PlayerTest, SetStartPutsThePlayerAtTheOriginFacingBack) {
  w.body->transform.SetPosition({5, 0, 3});
  w.body->transform.SetEulerAngles({0, 45, 0});
  player().SetStart();
  EXPECT_NEAR(glm::length(position()), 0, 1e-6f);
  EXPECT_NEAR(platform::Angle(w.body->transform.rotation(), platform::Euler(0, 180, 0)), 0, 1e-3f);
}

TEST_F(PlayerTest, ADustBoxWithoutABagInHandRaisesNothing) {
  int raised = 0;
  const auto id = Player::OnCleanBag.Add([&] { ++raised; });
  GameObject& box = w.h.Make("DustBox", [](GameObject& o) {
    o.tag = "DustBox";
    o.AddComponent<platform::BoxCollider>().isTrigger = true;
  });
  player().OnTriggerEnter(*box.GetComponent<platform::Collider>());
  w.h.Step(2);
  // The event is static and the handler refers to a local counter, so it has to be removed before
  // the test returns.
  Player::OnCleanBag.Remove(id);
  EXPECT_EQ(raised, 0);
}

// The day's speed boost holds half the base speed; a stored value beyond that is held to it.
TEST_F(PlayerTest, TheSpeedBoostAddsItsStoredHalfOfTheBaseSpeed) {
  struct BoostCase {
    float stored, total;
  };
  // The totals work out as 1.5 * (4 + boost): 2 gives 9, 1e30 counts as 4 and gives 12, and -5
  // counts as 0 and gives 6. The value is written between steps, so the player has to read it
  // again while running.
  for (const BoostCase c : {BoostCase{0, 6}, BoostCase{2, 9}, BoostCase{1e30f, 12}, BoostCase{-5, 6}}) {
    platform::PrefsStore::SetFloat("boostSpeed", c.stored);
    Push(1, 0);
    w.h.Step();
    EXPECT_FLOAT_EQ(player().total, c.total) << "stored " << c.stored;
  }
}

}  // namespace
