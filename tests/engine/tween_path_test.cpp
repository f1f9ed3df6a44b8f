/*
 * Checks TweenPath, which turns waypoints into a line or curve and maps a fraction of its length
 * to a point. Open paths clamp fractions outside 0 to 1, while closed ones wrap them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/tween_path.h"
#include "tests/support/vec_near.h"

using platform::PathType;
using platform::TweenPath;
using platform::Vec3;

namespace {

using testing_support::ExpectVecNear;

TEST(TweenPathTest, CatmullRomPassesThroughEveryWaypointAndCurvesBetweenThem) {
  // The second list starts with a repeat, as when a cart at home drives a path whose first
  // waypoint is its home.
  const std::vector<std::vector<Vec3>> lists = {
      {{0, 0, 0}, {4, 0, 2}, {8, 0, -1}, {12, 3, 0}},
      {{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {0, 1, 5}},
  };
  for (const auto& points : lists) {
    const TweenPath curve(points, PathType::CatmullRom, 10, false);
    const TweenPath straight(points, PathType::Linear, 10, false);
    EXPECT_GT(curve.Length(), straight.Length() + 0.01f);
    constexpr int kSamples = 20000;
    for (const Vec3& waypoint : points) {
      float nearest = std::numeric_limits<float>::max();
      for (int i = 0; i <= kSamples; ++i) {
        const Vec3 p = curve.PointAt(static_cast<float>(i) / kSamples);
        // Needed because std::min keeps its first argument when the second is NaN, so a broken
        // point would otherwise pass unnoticed.
        ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
        nearest = std::min(nearest, glm::length(p - waypoint));
      }
      // Both paths are roughly 15 units long, so 20000 steps put samples under 0.001 apart, well
      // inside this tolerance.
      EXPECT_LT(nearest, 2e-3f);
    }
    EXPECT_EQ(curve.PointAt(0), points.front());
    EXPECT_EQ(curve.PointAt(1), points.back());
  }
}

TEST(TweenPathTest, FractionsMeasureLengthAlongThePathNotSpans) {
  const TweenPath path({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, PathType::Linear, 10, false);
  EXPECT_FLOAT_EQ(path.Length(), 10);
  // 0.05 of length 10 is 0.5. Sharing the fraction equally between the two spans would give 0.1
  // instead.
  ExpectVecNear(path.PointAt(0.05f), {0.5f, 0, 0});
  ExpectVecNear(path.PointAt(0.5f), {5, 0, 0});
  ExpectVecNear(path.PointAt(-0.2f), {0, 0, 0});
  ExpectVecNear(path.PointAt(1.3f), {10, 0, 0});
}

TEST(TweenPathTest, ClosedPathReturnsToItsStartAndWrapsRound) {
  const TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, PathType::Linear, 10, true);
  EXPECT_FLOAT_EQ(path.Length(), 4);
  // 0.875 of length 4 is 3.5, halfway along the closing side from (0, 0, 1) back to the start.
  ExpectVecNear(path.PointAt(0.875f), {0, 0, 0.5f});
  EXPECT_EQ(path.PointAt(1), Vec3(0, 0, 0));
  ExpectVecNear(path.PointAt(1.25f), path.PointAt(0.25f));
}

}  // namespace
