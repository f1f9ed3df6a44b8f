/*
 * Builds heaps of garbage from a kind and a seed and checks what the two decide. The level in the
 * kind must set the number of pieces, whatever the seed, and the seed must set the layout in a
 * repeatable way.
 */
#include "content/garbage_pile_model.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/harness.h"

namespace {

// Everything but the level is fixed, so differences between heaps come from the level or the seed.
content::BushKind Kind(float level) {
  return {level, 1, platform::MeshShape::Sphere, {0.9f, 0.45f, 0.9f}, {0.5f, 0.6f, 0.3f, 1}};
}

TEST(GarbagePileTest, EachLevelHeapsMorePiecesThanTheOneBelowOnAnySeed) {
  testing_support::Harness h;
  platform::Scene& scene = h.scene();
  std::size_t mostBelow = 0;
  for (int level = 0; level <= 3; ++level) {
    std::size_t fewest = 1000;
    std::size_t most = 0;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      const auto pile = content::BuildGarbagePile(scene.CreateObject("Pile"), Kind(static_cast<float>(level)), seed);
      fewest = std::min(fewest, pile.pieces.size());
      most = std::max(most, pile.pieces.size());
    }
    // The smallest heap of a level is held against the largest of the level below, so the ranges
    // over the 20 seeds may not even touch.
    EXPECT_GT(fewest, mostBelow) << "level " << level;
    mostBelow = most;
  }
}

TEST(GarbagePileTest, SeedsGiveDifferentHeapsAndTheSameSeedTheSameHeap) {
  testing_support::Harness h;
  platform::Scene& scene = h.scene();
  auto layout = [&](std::uint32_t seed) {
    std::vector<float> xs;
    for (const auto* piece : content::BuildGarbagePile(scene.CreateObject("Pile"), Kind(1), seed).pieces)
      xs.push_back(piece->transform().localPosition().x);
    return xs;
  };
  EXPECT_EQ(layout(3), layout(3));
  std::set<std::vector<float>> seen;
  for (std::uint32_t seed = 0; seed < 10; ++seed) seen.insert(layout(seed));
  // A set drops equal layouts, so ten entries mean that no two of the ten seeds gave the same
  // heap.
  EXPECT_EQ(seen.size(), 10u);
}

}  // namespace
