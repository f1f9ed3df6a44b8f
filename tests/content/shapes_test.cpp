/*
 * Checks that a capsule laid between two points reaches both of them. AddShapeBetween is given the
 * points, and the test works out where the shape's ends lie from the position, rotation and scale
 * it left in the transform. The cases cover a slanted rod, one straight up, one straight down and
 * a level one.
 */
#include "content/models/shapes.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace {

using platform::Vec3;

struct RodCase {
  const char* name;
  Vec3 from;
  Vec3 to;
};

class ShapesAddBetweenTest : public ::testing::TestWithParam<RodCase> {};

// The shape's two ends (the top and bottom of its unit box) land on the rod's two points,
// whichever way it points, straight up and straight down included.
TEST_P(ShapesAddBetweenTest, PutsTheShapesEndsOnBothPoints) {
  testing_support::Harness h;
  const RodCase& c = GetParam();
  platform::GameObject& parent = h.scene().CreateObject("Parent");
  const platform::Transform& rod =
      content::AddShapeBetween(parent, "Rod", platform::MeshShape::Capsule, c.from, c.to, 0.1f, {1, 1, 1, 1}).transform;
  // Scale first, then rotation, then position. For "Up", a centre of (0, 1, 0) and a y scale of 2
  // put the top at 1 + 2 * 0.5 = 2.
  auto end = [&](float y) { return rod.localPosition() + rod.localRotation() * (rod.localScale() * Vec3(0, y, 0)); };
  const Vec3 top = end(0.5f);
  const Vec3 bottom = end(-0.5f);
  EXPECT_NEAR(glm::distance(top, c.to), 0, 1e-4f) << c.name;
  EXPECT_NEAR(glm::distance(bottom, c.from), 0, 1e-4f) << c.name;
  EXPECT_FLOAT_EQ(rod.localScale().x, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Rods, ShapesAddBetweenTest,
                         ::testing::Values(RodCase{"Diagonal", {0.4f, 0.9f, -0.5f}, {0.3f, 0.1f, 1.2f}},
                                           RodCase{"Up", {0, 0, 0}, {0, 2, 0}},
                                           RodCase{"Down", {1, 2, 3}, {1, 0.5f, 3}},
                                           RodCase{"Sideways", {-1, 0.3f, 0}, {2, 0.3f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
