/*
 * Checks the easing function at both ends of its range and at some known points between.
 */
#include <gtest/gtest.h>

#include "engine/tween_ease.h"

using platform::ApplyEase;
using platform::Ease;

namespace {

// A new ease has to be added here by hand to be covered by the end-point test.
constexpr Ease kAllEases[] = {Ease::Linear,    Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                              Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                              Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                              Ease::InOutBack, Ease::OutBounce,  Ease::InExpo,    Ease::OutExpo};

TEST(TweenEaseTest, EveryEaseRunsFromZeroToOne) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(ApplyEase(ease, 0), 0, 1e-6f);
    EXPECT_NEAR(ApplyEase(ease, 1), 1, 1e-6f);
  }
}

TEST(TweenEaseTest, KnownValuesOfTheStandardCurves) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.75 is 1
  // - 4 * 0.25^3 = 0.9375. The Back curves overshoot the range and mirror each other: 1 -
  // 1.0876975 = -0.0876975.
  const Case cases[] = {
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutCubic, 0.75f, 0.9375f},   {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InBack, 0.5f, -0.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f);
  }
}

}  // namespace
