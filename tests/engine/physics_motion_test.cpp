/*
 * Steps a small physics world and checks where walking characters and thrown or pushed bodies end
 * up, with the ground at y = 0. Character() and Coin() build the moving objects; a character gets
 * its velocity again in every step through a Driver, while a coin is pushed once and left alone.
 * The expected numbers rest on a step of 0.02 s. The wall and force mode fixtures inherit the same
 * builders and add a table of cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/physics.h"
#include "tests/support/harness.h"

using platform::BoxCollider;
using platform::CharacterController;
using platform::Component;
using platform::ForceMode;
using platform::GameObject;
using platform::Rigidbody;
using platform::SphereCollider;
using platform::Vec3;

namespace {

// Runs a callback in each physics step, before the physics world moves anything.
class Driver : public Component {
public:
  explicit Driver(std::function<void()> step) : step_(std::move(step)) {}
  void FixedUpdate() override { step_(); }

private:
  std::function<void()> step_;
};

class PhysicsMotionTest : public ::testing::Test {
protected:
  // A character standing with its feet at its position, walking at velocity each step.
  CharacterController& Character(const Vec3& position, const Vec3& velocity) {
    // Carries the component out of the callback. The driver copies this pointer when it is made,
    // so the controller has to be added before it.
    CharacterController* made = nullptr;
    h.Make("Player", [&](GameObject& p) {
      p.transform.SetPosition(position);
      made = &p.AddComponent<CharacterController>();
      // With the centre one unit up, a character standing on the ground reads y = 0, which the
      // tests compare with.
      made->center = Vec3(0, 1, 0);
      p.AddComponent<Driver>([made, velocity] { made->SimpleMove(velocity); });
    });
    return *made;
  }

  // A coin: a small solid ball with a wider pickup trigger around it.
  Rigidbody& Coin(const Vec3& position) {
    Rigidbody* made = nullptr;
    h.Make("Coin", [&](GameObject& c) {
      c.transform.SetPosition(position);
      made = &c.AddComponent<Rigidbody>();
      // This radius is also the height at which a coin comes to rest.
      c.AddComponent<SphereCollider>().radius = 0.1f;
      auto& pickup = c.AddComponent<SphereCollider>();
      pickup.radius = 0.6f;
      pickup.isTrigger = true;
    });
    return *made;
  }

  testing_support::Harness h;
};

TEST_F(PhysicsMotionTest, CharacterFallsToTheGroundAndStands) {
  CharacterController& cc = Character(Vec3(0, 3, 0), Vec3(0));
  int steps = 0;
  // The limit of 200 steps ends the loop even if the character never lands; the step count check
  // then fails.
  while (!cc.isGrounded() && steps < 200) {
    h.Step();
    ++steps;
  }
  // Three units under gravity take sqrt(6 / 9.81) = 0.78 s, about 39 steps.
  EXPECT_NEAR(steps, 39, 2);
  // Landing once is not enough: after ten more steps it must still be grounded and must not have
  // sunk.
  h.Step(10);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(cc.transform().position().y, 0, 1e-4);
}

TEST_F(PhysicsMotionTest, CharacterWalksAtItsVelocityOverEachStep) {
  CharacterController& cc = Character(Vec3(0), Vec3(3, 7, 4));  // the vertical part is not used
  // Ten steps are 0.2 s, so x = 3 * 0.2 = 0.6 and z = 4 * 0.2 = 0.8; a used vertical part would
  // show up as y = 1.4.
  h.Step(10);
  const Vec3 p = cc.transform().position();
  EXPECT_NEAR(p.x, 0.6f, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
  EXPECT_NEAR(p.z, 0.8f, 1e-4);
}

struct WallCase {
  const char* name;
  bool trigger;
  float bottom;  // of the box
  float endX;    // where the character ends up
};

class CharacterControllerWallTest : public PhysicsMotionTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(CharacterControllerWallTest, SolidBoxStopsTheCharacterOnlyWhereItStands) {
  const WallCase& c = GetParam();
  h.Make("Wall", [&](GameObject& w) {
    // Half of the box's height of 2 is added because the position is its centre: a bottom of 2.5
    // puts the centre at 3.5.
    w.transform.SetPosition(Vec3(3, c.bottom + 1, 0));
    w.AddComponent<BoxCollider>().size = Vec3(2);
    w.GetComponent<BoxCollider>()->isTrigger = c.trigger;
  });
  CharacterController& cc = Character(Vec3(0), Vec3(5, 0, 0));
  h.Step(60);  // six units of walking
  EXPECT_NEAR(cc.transform().position().x, c.endX, 1e-3);
  EXPECT_NEAR(cc.transform().position().z, 0, 1e-4);
}

// The box's near face is at x = 3 - 1 = 2, and the solid one stops the character's centre half a
// unit before it. A trigger or a box above the head leaves the full 60 * 0.02 * 5 = 6 units.
INSTANTIATE_TEST_SUITE_P(Walls, CharacterControllerWallTest,
                         ::testing::Values(WallCase{"Solid", false, 0, 1.5f}, WallCase{"Trigger", true, 0, 6},
                                           WallCase{"OverHead", false, 2.5f, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsMotionTest, ThrownCoinRisesLandsAndComesToRest) {
  Rigidbody& coin = Coin(Vec3(0, 0.1f, 0));
  const float r = 1.5f;
  coin.AddForce(6.0f * glm::normalize(Vec3(2, 2, r)), ForceMode::Impulse);
  float highest = 0;
  // Six seconds, enough for the flight, the landing and the slide to a stop.
  for (int i = 0; i < 300; ++i) {
    h.Step();
    highest = std::max(highest, coin.transform().position().y);
  }
  const Vec3 rest = coin.transform().position();
  // The position was taken before these steps, so comparing it exactly afterwards shows that the
  // coin had really stopped.
  h.Step(10);
  EXPECT_GT(highest, 0.7f);
  // It lies on its solid ball, not on the wider trigger, and stays put.
  EXPECT_NEAR(rest.y, 0.1f, 1e-4);
  EXPECT_EQ(coin.velocity, Vec3(0));
  EXPECT_EQ(coin.transform().position(), rest);
  EXPECT_GT(rest.x, 3);
  // Flight and ground friction may shorten the path but not turn it: z to x stays at 1.5 / 2 =
  // 0.75, as in the throw.
  EXPECT_NEAR(rest.z / rest.x, r / 2, 1e-3);
}

TEST_F(PhysicsMotionTest, BodyWithoutGravityFloatsUntilGravityIsSwitchedOn) {
  Rigidbody& coin = Coin(Vec3(0, 2, 0));
  coin.useGravity = false;
  h.Step(50);
  EXPECT_EQ(coin.transform().position(), Vec3(0, 2, 0));
  coin.useGravity = true;
  // Falling 1.9 units takes sqrt(3.8 / 9.81) = 0.62 s, about 31 steps; the rest lets the coin
  // settle.
  h.Step(50);
  EXPECT_NEAR(coin.transform().position().y, 0.1f, 1e-4);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  // Read right after AddForce(), before any step has run.
  float speedAtOnce;
  float speedAfterStep;
};

class RigidbodyForceModeTest : public PhysicsMotionTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RigidbodyForceModeTest, ForceOfFourOnMassTwo) {
  const ForceCase& c = GetParam();
  Rigidbody& body = Coin(Vec3(0, 5, 0));
  // Without gravity, and high above the ground, the force alone changes the velocity.
  body.useGravity = false;
  body.mass = 2;
  body.AddForce(Vec3(4, 0, 0), c.mode);
  EXPECT_FLOAT_EQ(body.velocity.x, c.speedAtOnce);
  h.Step();
  EXPECT_FLOAT_EQ(body.velocity.x, c.speedAfterStep);
  h.Step();
  EXPECT_FLOAT_EQ(body.velocity.x, c.speedAfterStep);  // nothing is applied twice
}

// Force and Acceleration wait for the step and are scaled by its 0.02 s: 4 / 2 * 0.02 = 0.04 and 4
// * 0.02 = 0.08. Impulse and VelocityChange act at once: 4 / 2 = 2, and 4 with the mass left out.
INSTANTIATE_TEST_SUITE_P(Modes, RigidbodyForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0, 0.04f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0, 0.08f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 2, 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
