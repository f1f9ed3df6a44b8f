// Light physics for the game: trigger volumes (sphere, box, character capsule), rigid bodies
// thrown with impulses, and a character controller that walks on the ground plane.
//
//   auto& zone = object.AddComponent<SphereCollider>();
//   zone.isTrigger = true;
//   zone.radius = 1.5f;
//   // any component on the zone's object (or on the other collider's object):
//   void OnTriggerEnter(Collider& other) override { if (other.gameObject().CompareTag("Player")) ...; }
//
// Each physics step the engine moves the rigid bodies, then reports overlapping pairs in
// which at least one collider is a trigger and at least one belongs to a body (a Rigidbody
// or CharacterController on its object or an ancestor); two colliders of one body never meet.
// Every component of both objects hears of it, switched on or not, each with the other
// collider; the calls go out after the step, pair by pair in the order the colliders were
// switched on. Switching a collider off (SetEnabled(false)) or deactivating its object ends
// its contacts WITHOUT an exit call; switched on again inside a volume, it enters anew.
//
// A collider without a body is static: a change to its center, radius or size is seen once
// its object (or an ancestor) moves or it is switched on again. Shapes are exact for spheres
// and upright capsules; a box is taken as the world-axis box around it, so a rotated box
// reaches a little further than it looks.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class PhysicsWorld;

// A world-axis box.
struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 size{0, 0, 0};

  Bounds() = default;
  Bounds(const Vec3& boxCenter, const Vec3& boxSize) : center(boxCenter), size(boxSize) {}
  static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return Bounds((min + max) * 0.5f, max - min); }

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  // Both include the boundary: touching boxes intersect.
  bool Intersects(const Bounds& other) const;
  bool Contains(const Vec3& point) const;
  bool operator==(const Bounds&) const = default;
};

// A collider's volume in world space: the points within `radius` of the `core` box. A sphere
// has a point as its core, a capsule an upright segment, a box itself with radius 0.
struct ColliderShape {
  Bounds core;
  float radius = 0;

  Bounds bounds() const { return Bounds(core.center, core.size + Vec3(2 * radius)); }
  bool Overlaps(const ColliderShape& other) const;
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
  bool isTrigger = false;

  // The world-space box around the collider.
  Bounds bounds() const { return shape().bounds(); }
  virtual ColliderShape shape() const = 0;
  // The Rigidbody or CharacterController on this object or the nearest ancestor that has one.
  Component* attachedBody() const;

  void OnEnable() final;
  void OnDisable() final;
  Collider* AsCollider() final { return this; }

private:
  friend class PhysicsWorld;
  std::uint64_t physicsSerial_ = 0;  // 0 while the physics world does not know it
  std::uint32_t physicsSlot_ = 0;
};

class SphereCollider : public Collider {
public:
  using ComponentBase = Collider;
  Vec3 center{0, 0, 0};
  // Scaled by the largest axis of the object's world scale.
  float radius = 0.5f;

  ColliderShape shape() const override;
};

class BoxCollider : public Collider {
public:
  using ComponentBase = Collider;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};

  ColliderShape shape() const override;
};

enum class ForceMode {
  Force,           // mass-scaled, spread over the next step
  Acceleration,    // spread over the next step, mass ignored
  Impulse,         // at once: velocity += force / mass
  VelocityChange,  // at once: velocity += force
};

// A body the engine moves each physics step: gravity, drag and forces, resting on the ground
// plane by its lowest non-trigger collider (by its position when it has none). A kinematic
// body is moved by code only. A switched-off Rigidbody is not moved but still owns its colliders.
class Rigidbody : public Component {
public:
  bool useGravity = true;
  bool isKinematic = false;
  float mass = 1;  // must be positive
  // Share of the speed lost per second in the air and on the ground.
  float drag = 0;
  Vec3 velocity{0, 0, 0};

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

  void Awake() final;
  void OnEnable() final;
  void OnDisable() final;

private:
  friend class PhysicsWorld;
  void Step(float seconds);

  Vec3 pendingAcceleration_{0, 0, 0};
  float groundOffset_ = 0;  // lowest solid point below the position, refreshed each step
};

// An upright capsule moved by code: pushed out of static solid boxes (walls) sideways and kept
// above the ground plane. It ignores its object's rotation and scale, and does not move while off.
class CharacterController : public Collider {
public:
  using ComponentBase = Collider;
  Vec3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2;

  // Moves by the horizontal part of velocity over the current delta time (the step length
  // inside a physics step), falling under gravity until it stands on the ground.
  bool SimpleMove(const Vec3& velocity);
  void Move(const Vec3& delta);
  // Whether the last move ended standing on the ground plane.
  bool isGrounded() const { return grounded_; }

  ColliderShape shape() const override;

private:
  float verticalSpeed_ = 0;
  bool grounded_ = false;
};

// Settings of the current world's physics.
class Physics {
public:
  // Default (0, -9.81, 0).
  static Vec3 Gravity();
  static void SetGravity(const Vec3& gravity);
  // An endless horizontal floor that bodies and characters stand on; on, at height 0, by default.
  static bool GroundEnabled();
  static void SetGroundEnabled(bool enabled);
  static float GroundHeight();
  static void SetGroundHeight(float height);
};

}  // namespace platform
