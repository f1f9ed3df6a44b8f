/*
 * Moves one body per physics step. AddForce either gathers acceleration for the next Step or
 * changes velocity at once; Step then applies gravity, drag and the flat ground. Ground contact
 * relies on groundOffset_, which PhysicsWorld sets before it calls Step.
 */
#include <algorithm>
#include <utility>

#include "engine/physics_world.h"
#include "engine/world.h"
#include "platform/physics.h"

namespace platform {
namespace {

// Sliding on the ground slows a body by this much per second (units/s), until it is slow
// enough to call it resting.
constexpr float kGroundDeceleration = 6;
constexpr float kRestSpeed = 0.05f;
// Lying this close above the ground still counts as touching it.
constexpr float kGroundSkin = 1e-4f;

}  // namespace

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration_ += force / mass;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity += force / mass;
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void Rigidbody::Awake() { World::Current().physics().OnBodyAdded(gameObject()); }

void Rigidbody::OnEnable() { World::Current().physics().Register(*this); }

void Rigidbody::OnDisable() { World::Current().physics().Unregister(*this); }

void Rigidbody::Step(float seconds) {
  // Emptied before the kinematic test, so acceleration gathered earlier cannot act later when the
  // body stops being kinematic.
  const Vec3 acceleration = std::exchange(pendingAcceleration_, Vec3(0));
  if (isKinematic) return;
  const PhysicsSettings& settings = World::Current().physics().settings;
  Vec3 v = velocity + (acceleration + (useGravity ? settings.gravity : Vec3(0))) * seconds;
  // The clamp stops strong drag from reversing the motion: drag 2 over 0.6 s would give a factor
  // of -0.2.
  v *= std::max(0.0f, 1 - drag * seconds);
  const Vec3 from = transform().position();
  Vec3 to = from + v * seconds;
  if (settings.groundEnabled && to.y + groundOffset_ <= settings.groundHeight + kGroundSkin) {
    to.y = std::max(to.y, settings.groundHeight - groundOffset_);
    v.y = std::max(v.y, 0.0f);
    const float speed = glm::length(Vec2(v.x, v.z));
    const float slower = speed - kGroundDeceleration * seconds;
    // At speed 3 and a 0.02 s step, slower is 2.88 and keep 0.96. A speed of 0 takes the first
    // branch, avoiding a division by zero.
    const float keep = slower < kRestSpeed ? 0 : slower / speed;
    v.x *= keep;
    v.z *= keep;
  }
  velocity = v;
  if (to != from) transform().SetPosition(to);
}

}  // namespace platform
