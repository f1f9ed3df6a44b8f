#include <algorithm>

#include "engine/physics_world.h"
#include "engine/world.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace platform {
namespace {

// Pushing out of one wall can push into another; a few rounds settle corners.
constexpr int kWallRounds = 4;
// Standing this close above the ground still counts as standing on it.
constexpr float kGroundSkin = 1e-4f;

// The horizontal push that takes a circle at (x, z) of radius r out of a wall box, or zero.
Vec2 PushOut(const Vec2& c, float r, const Bounds& wall) {
  const Vec3 lo = wall.min(), hi = wall.max();
  const Vec2 nearest(std::clamp(c.x, lo.x, hi.x), std::clamp(c.y, lo.z, hi.z));
  const Vec2 away = c - nearest;
  const float distance = glm::length(away);
  if (distance >= r) return Vec2(0);
  if (distance > 1e-6f) return away * ((r - distance) / distance);
  // The axis is inside the box: leave by the nearest side.
  const float left = c.x - lo.x, right = hi.x - c.x, back = c.y - lo.z, front = hi.z - c.y;
  const float least = std::min({left, right, back, front});
  if (least == left) return Vec2(-(left + r), 0);
  if (least == right) return Vec2(right + r, 0);
  if (least == back) return Vec2(0, -(back + r));
  return Vec2(0, front + r);
}

}  // namespace

ColliderShape CharacterController::shape() const {
  const float half = std::max(0.0f, height * 0.5f - radius);
  return {Bounds(transform().position() + center, Vec3(0, 2 * half, 0)), radius};
}

bool CharacterController::SimpleMove(const Vec3& velocity) {
  if (!isActiveAndEnabled()) return grounded_;
  const float seconds = Time::DeltaTime();
  verticalSpeed_ += Physics::Gravity().y * seconds;
  Move(Vec3(velocity.x * seconds, verticalSpeed_ * seconds, velocity.z * seconds));
  if (grounded_) verticalSpeed_ = 0;
  return grounded_;
}

void CharacterController::Move(const Vec3& delta) {
  if (!isActiveAndEnabled()) return;
  PhysicsWorld& physics = World::Current().physics();
  const float halfHeight = std::max(height, 2 * radius) * 0.5f;
  Vec3 position = transform().position() + delta;
  for (int round = 0; round < kWallRounds; ++round) {
    const Vec3 c = position + center;
    bool pushed = false;
    for (const Bounds& wall : physics.StaticWalls(Bounds(c, Vec3(2 * radius, 2 * halfHeight, 2 * radius)))) {
      if (c.y + halfHeight <= wall.min().y || c.y - halfHeight >= wall.max().y) continue;
      const Vec2 push = PushOut(Vec2(position.x + center.x, position.z + center.z), radius, wall);
      position.x += push.x;
      position.z += push.y;
      pushed = pushed || push != Vec2(0);
    }
    if (!pushed) break;
  }
  const PhysicsSettings& settings = physics.settings;
  const float bottom = position.y + center.y - halfHeight;
  if (settings.groundEnabled && bottom < settings.groundHeight) position.y += settings.groundHeight - bottom;
  grounded_ = settings.groundEnabled && delta.y <= 0 && bottom <= settings.groundHeight + kGroundSkin;
  transform().SetPosition(position);
}

}  // namespace platform
