// PhysicsWorld: the engine system behind platform/physics.h. Each physics step it moves the
// rigid bodies, finds the overlapping collider pairs and reports their trigger contacts.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/broad_phase_grid.h"
#include "engine/engine_system.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace platform {

// What the Physics facade of platform/physics.h reads and sets.
struct PhysicsSettings {
  Vec3 gravity{0, -9.81f, 0};
  bool groundEnabled = true;
  float groundHeight = 0;
};

class PhysicsWorld : public EngineSystem {
public:
  // Static colliders are filed in square cells of this side (world units) on the ground plane.
  explicit PhysicsWorld(float cellSize = 4);

  PhysicsSettings settings;

  // Colliders and bodies report themselves as they switch on and off.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  // A body appeared on object: colliders below it stop being static.
  void OnBodyAdded(GameObject& object) { RefreshSubtree(object); }

  // World boxes of the switched-on static solid BoxColliders near area, in registration order;
  // the list is reused by the next call.
  const std::vector<Bounds>& StaticWalls(const Bounds& area);

  // Body moves, then contact detection; the calls go out after the whole step is known.
  void OnPhysicsStep(float stepSeconds) override;
  // A moved static collider is filed again under its new cells.
  void OnObjectMoved(GameObject& object) override { RefreshSubtree(object); }

private:
  struct Slot {
    Collider* collider = nullptr;  // null while the slot is free
    Ref<Collider> ref;
    std::uint64_t serial = 0;
    bool dynamic = false;
    bool box = false;
    ColliderShape shape;        // statics: as filed; dynamics: refreshed each step
    Component* body = nullptr;  // dynamics only, refreshed when the hierarchy changes
    Rigidbody* rigidbody = nullptr;
    // The hierarchy version at which a static one was last found to have no body above it.
    std::uint64_t staticSince = 0;
    // Dynamics only: the statics whose shapes overlapped this shape when the statics were at
    // staticsVersion; still true while neither side has changed, as for anything standing still.
    ColliderShape overlapsShape;
    std::uint64_t overlapsVersion = 0;
    std::vector<std::uint32_t> staticOverlaps;
  };
  // A pair of colliders by registration serial, lower first; that is also the report order.
  struct Contact {
    std::uint64_t serialA;
    std::uint64_t serialB;
    std::uint32_t slotA;
    std::uint32_t slotB;
    auto Key() const { return std::pair(serialA, serialB); }
  };
  enum class Phase { Enter, Stay, Exit };
  struct ContactEvent {
    Phase phase;
    Ref<Collider> a;
    Ref<Collider> b;
    std::uint64_t serialA;
    std::uint64_t serialB;
  };

  void RefreshSubtree(GameObject& object);
  void RefreshStatic(std::uint32_t slot);
  void MakeDynamic(std::uint32_t slot, Component* body);
  void RefreshDynamicBodies();
  void MoveBodies(float stepSeconds);
  void FindContacts();
  const std::vector<std::uint32_t>& StaticOverlaps(Slot& slot);
  void StaticsChanged() { ++staticsVersion_; }
  static bool CanTouch(const Slot& first, const Slot& second);
  void Record(std::uint32_t a, std::uint32_t b);
  void TakeEvents();
  void Dispatch() const;
  void Deliver(const ContactEvent& event, Collider& a, Collider& b, bool toA) const;
  static bool Live(const ContactEvent& event, const Collider& a, const Collider& b);

  BroadPhaseGrid grid_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> dynamic_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Contact> contacts_;  // sorted by Key()
  std::uint64_t nextSerial_ = 0;
  std::uint64_t bodiesVersion_ = 0;   // hierarchy version the dynamics' bodies were found at
  std::uint64_t staticsVersion_ = 1;  // grows whenever a static collider is filed, moved or taken out
  // Working lists of a step, kept so that a step allocates nothing once they have grown.
  std::vector<Contact> found_;
  std::vector<std::uint32_t> near_;
  std::vector<ContactEvent> events_;
  std::vector<std::uint32_t> stillDynamic_;
  std::vector<Rigidbody*> hasSolid_;
  std::vector<std::uint32_t> wallsNear_;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> wallOrder_;
  std::vector<Bounds> walls_;
};

}  // namespace platform
