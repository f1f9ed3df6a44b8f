#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/session/game_session.h"
#include "cleaning/Pump.h"
#include "engine/memory_prefs.h"
#include "platform/joystick.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "presentation/UIManeger.h"
#include "progression/Request.h"

namespace {

using platform::GameObject;
using platform::Vec3;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kPlayerRadius = 0.4f;

// The first day's map in a running game, with the cleaner put where a test wants him.
class ContentSolidTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(session_.Start(error)) << error;
    for (int frame = 0; frame < 1200 && !(Player() && platform::SceneManager::Find("GarbageCart")); ++frame)
      session_.Frame(kFrame);
    ASSERT_NE(Player(), nullptr) << "the game scene did not load";
    // The day's values load over its first frames.
    for (int frame = 0; frame < 60; ++frame) session_.Frame(kFrame);
    ASSERT_TRUE(Pump::PumpManeger && Request::RequestManager);
  }

  static GameObject* Player() { return platform::SceneManager::FindWithTag("Player"); }

  // A point `run` units from `middle` toward the middle of the map, along one axis, so that a
  // walk from it meets a side head-on: at a slant the cleaner would slide along it and past.
  static Vec3 InFrontOf(const Vec3& middle, float run) {
    const Vec3 toMiddleOfMap =
        std::abs(middle.x) > std::abs(middle.z) ? Vec3(middle.x > 0 ? -1 : 1, 0, 0) : Vec3(0, 0, middle.z > 0 ? -1 : 1);
    return Vec3(middle.x, 0, middle.z) + toMiddleOfMap * run;
  }

  // From `from`, the joystick held toward `to` for `seconds`.
  void Walk(const Vec3& from, const Vec3& to, double seconds) {
    Player()->transform.SetPosition(from);
    const Vec3 way = glm::normalize(Vec3(to.x - from.x, 0, to.z - from.z));
    session_.world().joystick().SetAxes(way.x, way.z);
    for (double t = 0; t < seconds; t += kFrame) session_.Frame(kFrame);
    session_.world().joystick().SetAxes(0, 0);
    session_.Frame(kFrame);
  }

  app::GameSession session_{{}, std::make_unique<platform::MemoryPrefs>()};
};

// What the cleaner is walked into, head-on from `run` units away.
struct Case {
  const char* name;
  const char* object;
  float run;
};

class ContentSolidStopTest : public ContentSolidTest, public ::testing::WithParamInterface<Case> {};

// How far the player's middle is from the box on the ground; 0 inside it.
float GapToBox(const Vec3& at, const platform::Bounds& box) {
  const float x = std::clamp(at.x, box.min().x, box.max().x);
  const float z = std::clamp(at.z, box.min().z, box.max().z);
  return std::hypot(at.x - x, at.z - z);
}

TEST_P(ContentSolidStopTest, TheCleanerStopsAgainstIt) {
  GameObject* target = platform::SceneManager::Find(GetParam().object);
  ASSERT_NE(target, nullptr);
  const auto* solid = target->GetComponent<platform::BoxCollider>();
  ASSERT_NE(solid, nullptr);
  ASSERT_FALSE(solid->isTrigger);
  const platform::Bounds box = solid->bounds();
  // Long enough to cross the whole object at running speed.
  Walk(InFrontOf(box.center, GetParam().run), box.center, 3);

  const float gap = GapToBox(Player()->transform.position(), box);
  EXPECT_GE(gap, kPlayerRadius - 0.02f) << "walked into it";
  EXPECT_LE(gap, kPlayerRadius + 0.1f) << "stopped short of it";
}

INSTANTIATE_TEST_SUITE_P(FirstMap, ContentSolidStopTest,
                         ::testing::Values(Case{"Truck", "GarbageCart", 5}, Case{"Client", "Client", 4},
                                           Case{"Tree", "Prop_tree", 3}, Case{"CoinMachine", "Stand", 3},
                                           Case{"Fountain", "Prop_fountain", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The zones beside the solid bodies still meet the cleaner standing against them.
TEST_F(ContentSolidTest, TheCartZoneEmptiesThePumpOfACleanerStandingAgainstTheTruck) {
  const Vec3 truck = platform::SceneManager::Find("GarbageCart")->transform.position();
  const Vec3 zone = platform::SceneManager::Find("CartZone")->transform.position();
  Pump::PumpManeger->mass = 5;
  Walk(zone + (zone - truck), truck, 2);
  EXPECT_EQ(Pump::PumpManeger->mass, 0.0f);
}

TEST_F(ContentSolidTest, TheClientsPanelOpensForACleanerStandingAgainstHim) {
  const Vec3 client = platform::SceneManager::Find("Client")->transform.position();
  auto shown = [] {
    const Vec3 d = Request::RequestManager->transform().position() - UIManeger::ins->targetPos;
    return std::abs(d.x) < 1 && std::abs(d.y) < 1;
  };
  ASSERT_FALSE(shown());
  Walk(InFrontOf(client, 4), client, 3);
  EXPECT_TRUE(shown());
}

}  // namespace
