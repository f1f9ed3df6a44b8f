/*
 * Turns linear progress into eased progress with one formula per curve, chosen in a single switch.
 * ApplyEase clamps its input first, and the quad, cubic and Back Out curves are their In curves
 * mirrored through u = 1 - t.
 */
#include "engine/tween_ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four pieces of one parabola. Since n is d squared, neighbouring pieces meet at 1: at t = 1 / d
// the first gives 1 and the second 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - u * u * u;
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::InBack:
      // Negative for t between 0 and about 0.63, which is the pull back before the move forward.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 - ((kBack + 1) * u * u * u - kBack * u * u);
    case Ease::InOutBack: {
      const float s = 2 * t;
      if (t < 0.5f) return s * s * ((kBackInOut + 1) * s - kBackInOut) / 2;
      const float r = s - 2;
      return (r * r * ((kBackInOut + 1) * r + kBackInOut) + 2) / 2;
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InExpo:
      // At t = 0 the power is about 0.001, so the start is pinned to 0.
      return t == 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return t == 1 ? 1 : 1 - std::exp2(-10 * t);
  }
  return t;
}

}  // namespace platform
