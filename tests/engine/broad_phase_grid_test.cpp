#include "engine/broad_phase_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::Bounds;
using platform::BroadPhaseGrid;

// On a map wider than the cell numbers' 32-bit span, a query across it must still find what
// lies at its far side, and a collider that wide is kept aside rather than filed cell by cell.
TEST(BroadPhaseGridTest, AQueryAcrossAHugeMapFindsWhatLiesAtItsEdge) {
  BroadPhaseGrid grid(1.0f);
  grid.Insert(0, Bounds({5e9f, 0, -5e9f}, {1, 1, 1}));
  grid.Insert(1, Bounds({0, 0, 0}, {4e9f, 1, 4e9f}));

  std::vector<std::uint32_t> found;
  grid.Query(Bounds::FromMinMax({-1e12f, -1, -1e12f}, {1e12f, 1, 1e12f}), found);
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  EXPECT_EQ(found, (std::vector<std::uint32_t>{0, 1}));
}

}  // namespace
