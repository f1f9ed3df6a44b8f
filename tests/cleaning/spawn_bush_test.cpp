/*
 * Checks how many bush copies SpawnBush makes for a group and where it puts them. The fixture
 * builds a map object with a spawner and a group, and each test fills the spawner's parallel lists
 * with one entry and spawns index 0. The second test seeds the random source, spawns, then seeds
 * it again and repeats the draws to predict each copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "cleaning/SpawnBush.h"
#include "platform/time.h"
#include "tests/cleaning/cleaning_world.h"

using platform::GameObject;
using platform::Vec3;

namespace {

// The random turn is put on the child that the Bush points to, not on the root, so the template
// needs both.
const platform::Template kGarbage{"Garbage", [](GameObject& root) {
                                    root.tag = "Bush";
                                    GameObject& visual = root.scene()->CreateObject("Visual", &root.transform);
                                    root.AddComponent<Bush>().bush = &visual;
                                  }};

class SpawnBushTest : public ::testing::Test {
protected:
  SpawnBushTest() {
    w.h.Make("Map", [&](GameObject& o) {
      group = &w.h.scene().CreateObject("Group", &o.transform);
      // Moved and turned away from the origin, so that mixing up local and world coordinates would
      // show in the results.
      group->transform.SetPosition({10, 0, -4});
      group->transform.SetEulerAngles({0, 90, 0});
      spawner = &o.AddComponent<SpawnBush>();
    });
    w.h.Step();
  }
  void OneGroup(float count, int density) {
    spawner->bush = {kGarbage};
    spawner->pos = {kCentre};
    spawner->count = {count};
    spawner->gameObjects = {group};
    spawner->n = density;
  }

  static constexpr Vec3 kCentre{3, 0, 7};
  testing_support::CleaningWorld w;
  GameObject* group = nullptr;
  SpawnBush* spawner = nullptr;
};

TEST_F(SpawnBushTest, AFractionalCountRoundsUpAndNoneForZeroOrLess) {
  for (const auto& [count, copies] :
       std::vector<std::pair<float, std::size_t>>{{2.5f, 3}, {3, 3}, {0.2f, 1}, {0, 0}, {-1, 0}}) {
    // Copies from earlier rounds stay in the group, so only the growth is compared.
    const std::size_t before = group->transform.childCount();
    OneGroup(count, 1);
    spawner->Spawnbush(0);
    EXPECT_EQ(group->transform.childCount() - before, copies) << count;
  }
}

// The draws come in a fixed order (dx, dz, then three angles) so a seed replays a map.
TEST_F(SpawnBushTest, CopiesLieInTheDiscSquareOfTheDensityWithRandomTurns) {
  OneGroup(2.5f, 2);
  platform::Random::Seed(99);
  spawner->Spawnbush(0);

  platform::Random::Seed(99);
  // The radius of a disc of area 2.5 / 2, about 0.63. It uses the count before rounding, though 3
  // copies are made.
  const float r = std::sqrt(2.5f / (2 * 3.1415927f));
  ASSERT_EQ(group->transform.childCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Each draw stands in its own statement because C++ does not fix the order in which function
    // arguments are evaluated.
    const float dx = platform::Random::Range(-r, r);
    const float dz = platform::Random::Range(-r, r);
    const int a = platform::Random::Range(0, 360);
    const int b = platform::Random::Range(0, 360);
    const int e = platform::Random::Range(0, 360);
    GameObject& copy = group->transform.GetChild(i).gameObject;
    EXPECT_NEAR(glm::distance(copy.transform.position(), kCentre + Vec3(dx, 0, dz)), 0, 1e-4f) << i;
    const auto turn = platform::Euler(static_cast<float>(a), static_cast<float>(b), static_cast<float>(e));
    EXPECT_NEAR(platform::Angle(copy.GetComponent<Bush>()->bush->transform.rotation(), turn), 0, 0.05f) << i;
  }
}

}  // namespace
