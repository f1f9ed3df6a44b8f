/*
 * Rotation and movement helpers that take and return angles in degrees. Euler and EulerAngles
 * share one turn order, so a change to one needs the same change in the other.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float Wrap360(float degrees) {
  // fmod keeps the sign: -450 gives -90, which becomes 270.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // A tiny negative angle would otherwise come out just under 360 instead of 0.
  if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
  return wrapped;
}

}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis)); }

Quat Euler(float x, float y, float z) {
  // The rightmost factor acts first: z, then x, then y.
  return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vec3 EulerAngles(const Quat& rotation) {
  // Inverse of q = Ry * Rx * Rz, read off the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can carry the entry slightly past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y;
  float z;
  // Fails within about 0.8 degrees of straight up or down, where y and z turn about nearly the
  // same axis.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put the whole turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < 1e-6f) return kIdentity;
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1) == f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
  r = glm::normalize(r);
  // Recomputed from f and r to make the three axes perpendicular; the given up only steers the
  // roll.
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // q and -q are the same rotation; flipping the sign takes the shorter way round.
  const Quat target = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(Quat(from.w + (target.w - from.w) * t, from.x + (target.x - from.x) * t,
                             from.y + (target.y - from.y) * t, from.z + (target.z - from.z) * t));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 toTarget = target - current;
  const float distance = glm::length(toTarget);
  // The zero test prevents a division by zero when maxDistance is negative.
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + toTarget / distance * maxDistance;
}

float Angle(const Quat& a, const Quat& b) {
  // The absolute value treats q and -q as equal, so the angle stays within 0 to 180; the cap keeps
  // acos from NaN.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace platform
