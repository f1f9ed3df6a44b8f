#include <algorithm>

#include "engine/physics_world.h"
#include "engine/world.h"
#include "platform/physics.h"

namespace platform {
namespace {

// Distance between two intervals along one axis; 0 when they overlap.
float Gap(float minA, float maxA, float minB, float maxB) { return std::max({0.0f, minA - maxB, minB - maxA}); }

}  // namespace

bool Bounds::Intersects(const Bounds& other) const {
  const Vec3 a0 = min(), a1 = max(), b0 = other.min(), b1 = other.max();
  return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
}

bool Bounds::Contains(const Vec3& point) const {
  const Vec3 lo = min(), hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z && point.z <= hi.z;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  // The gap between the cores is separable by axis; the radii then have to bridge it.
  const Vec3 a0 = core.min(), a1 = core.max(), b0 = other.core.min(), b1 = other.core.max();
  const Vec3 gap(Gap(a0.x, a1.x, b0.x, b1.x), Gap(a0.y, a1.y, b0.y, b1.y), Gap(a0.z, a1.z, b0.z, b1.z));
  const float reach = radius + other.radius;
  return glm::dot(gap, gap) <= reach * reach;
}

Component* Collider::attachedBody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject.components())
      if (ComponentCast<Rigidbody>(c.get()) || ComponentCast<CharacterController>(c.get())) return c.get();
  return nullptr;
}

void Collider::OnEnable() { World::Current().physics().Register(*this); }

void Collider::OnDisable() { World::Current().physics().Unregister(*this); }

ColliderShape SphereCollider::shape() const {
  const Vec3 scale = glm::abs(transform().lossyScale());
  const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
  return {Bounds(transform().TransformPoint(center), Vec3(0)), worldRadius};
}

ColliderShape BoxCollider::shape() const {
  const Mat4 m = transform().localToWorldMatrix();
  const Vec3 half = size * 0.5f;
  // Half extents of the world-axis box around the turned box: each local axis adds its reach.
  const Vec3 extents = glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
  return {Bounds(Vec3(m * Vec4(center, 1.0f)), extents * 2.0f), 0};
}

}  // namespace platform
