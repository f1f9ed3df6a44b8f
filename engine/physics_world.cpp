/*
 * Keeps a slot for each registered collider, either static and filed in grid_, or dynamic and
 * listed in dynamic_ because a body sits on or above it. A step moves the bodies, refreshes the
 * dynamic shapes, collects overlapping pairs in found_, compares them with the previous step's
 * contacts_ and only then calls the components. Slots are reused but serials are not, so serials
 * identify colliders in contacts and events. Each change to the filed statics raises
 * staticsVersion_, which invalidates the overlap lists cached by dynamic slots.
 */
#include "engine/physics_world.h"

#include <algorithm>
#include <cassert>

#include "engine/world.h"

namespace platform {

PhysicsWorld::PhysicsWorld(float cellSize) : grid_(cellSize) {}

// A physicsSerial_ of 0 means not registered. The slot index may have belonged to an earlier
// collider, but the serial is new, so events still queued for the earlier one cannot match this
// one.
void PhysicsWorld::Register(Collider& collider) {
  assert(collider.physicsSerial_ == 0 && "collider registered twice");
  std::uint32_t index;
  if (freeSlots_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Slot& slot = slots_[index];
  slot.collider = &collider;
  slot.ref = Ref<Collider>(&collider);
  slot.serial = ++nextSerial_;
  slot.box = ComponentCast<BoxCollider>(&collider) != nullptr;
  collider.physicsSerial_ = slot.serial;
  collider.physicsSlot_ = index;
  // Each new slot starts as static; this call files it in the grid, or turns it dynamic if a body
  // is already attached.
  RefreshStatic(index);
  // A character controller is its own body: the colliders below it now move with it.
  if (ComponentCast<CharacterController>(&collider)) RefreshSubtree(collider.gameObject());
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (collider.physicsSerial_ == 0) return;
  const std::uint32_t index = collider.physicsSlot_;
  const std::uint64_t serial = collider.physicsSerial_;
  // A slot is in either dynamic_ or the grid, so only one needs clearing. Raising the statics
  // version here also discards cached overlap lists that hold this index before another collider
  // can take it.
  if (slots_[index].dynamic) {
    std::erase(dynamic_, index);
  } else {
    grid_.Remove(index);
    StaticsChanged();
  }
  // Contacts end silently: no exit call for a collider that is switched off.
  std::erase_if(contacts_, [serial](const Contact& c) { return c.serialA == serial || c.serialB == serial; });
  slots_[index] = Slot{};
  freeSlots_.push_back(index);
  collider.physicsSerial_ = 0;
}

void PhysicsWorld::Register(Rigidbody& body) { bodies_.push_back(&body); }

void PhysicsWorld::Unregister(Rigidbody& body) { std::erase(bodies_, &body); }

const std::vector<Bounds>& PhysicsWorld::StaticWalls(const Bounds& area) {
  wallsNear_.clear();
  grid_.Query(area, wallsNear_);
  wallOrder_.clear();
  for (std::uint32_t index : wallsNear_) {
    const Slot& slot = slots_[index];
    if (slot.box && !slot.collider->isTrigger && slot.shape.bounds().Intersects(area))
      wallOrder_.emplace_back(slot.serial, index);
  }
  // Sorting by serial gives registration order and puts repeats of a collider filed in several
  // cells next to each other, as unique needs.
  std::sort(wallOrder_.begin(), wallOrder_.end());
  wallOrder_.erase(std::unique(wallOrder_.begin(), wallOrder_.end()), wallOrder_.end());
  walls_.clear();
  for (const auto& [serial, index] : wallOrder_) walls_.push_back(slots_[index].shape.bounds());
  return walls_;
}

void PhysicsWorld::RefreshSubtree(GameObject& object) {
  // Ends the walk early for branches without colliders, which matters because this runs for moved
  // objects.
  if (!object.HoldsColliderBelow()) return;
  for (const auto& c : object.components())
    if (Collider* collider = c->AsCollider(); collider && collider->physicsSerial_ != 0)
      RefreshStatic(collider->physicsSlot_);
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    RefreshSubtree(object.transform.GetChild(i).gameObject);
}

void PhysicsWorld::RefreshStatic(std::uint32_t index) {
  Slot& slot = slots_[index];
  if (slot.dynamic) return;
  // Only a change of the hierarchy can put a body above a collider.
  const std::uint64_t version = World::Current().hierarchyVersion();
  // While the hierarchy version is unchanged, the earlier finding of no body still holds, so a
  // plain move skips the attachedBody lookup.
  if (slot.staticSince != version) {
    if (Component* body = slot.collider->attachedBody()) {
      grid_.Remove(index);
      StaticsChanged();
      MakeDynamic(index, body);
      return;
    }
    slot.staticSince = version;
  }
  const ColliderShape shape = slot.collider->shape();
  // An unchanged shape returns before StaticsChanged, which keeps the cached overlaps usable. The
  // Filed test is needed for a new slot whose shape happens to equal the default one: it still has
  // to enter the grid.
  if (shape == slot.shape && grid_.Filed(index)) return;
  slot.shape = shape;
  grid_.Insert(index, slot.shape.bounds());
  StaticsChanged();
}

void PhysicsWorld::MakeDynamic(std::uint32_t index, Component* body) {
  Slot& slot = slots_[index];
  slot.dynamic = true;
  slot.body = body;
  // The body can also be a character controller; rigidbody is then null and MoveBodies passes the
  // slot over.
  slot.rigidbody = ComponentCast<Rigidbody>(body);
  slot.shape = slot.collider->shape();
  dynamic_.push_back(index);
}

// The order matters: MoveBodies relies on current slot.rigidbody pointers, and contacts must be
// found with the shapes as they are after the move. Dispatch comes last because its calls may
// register or unregister colliders, which changes the lists used before it.
void PhysicsWorld::OnPhysicsStep(float stepSeconds) {
  if (const std::uint64_t version = World::Current().hierarchyVersion(); version != bodiesVersion_) {
    RefreshDynamicBodies();
    bodiesVersion_ = version;
  }
  MoveBodies(stepSeconds);
  for (std::uint32_t index : dynamic_) slots_[index].shape = slots_[index].collider->shape();
  FindContacts();
  TakeEvents();
  Dispatch();
}

void PhysicsWorld::RefreshDynamicBodies() {
  // A collider taken out from under its body (a new parent) becomes static again.
  const std::uint64_t version = World::Current().hierarchyVersion();
  stillDynamic_.clear();
  for (std::uint32_t index : dynamic_) {
    Slot& slot = slots_[index];
    slot.body = slot.collider->attachedBody();
    slot.rigidbody = ComponentCast<Rigidbody>(slot.body);
    if (slot.body) {
      stillDynamic_.push_back(index);
    } else {
      slot.dynamic = false;
      // Recording the version spares the next RefreshStatic a second search for a body that was
      // just found missing.
      slot.staticSince = version;
      slot.shape = slot.collider->shape();
      grid_.Insert(index, slot.shape.bounds());
      StaticsChanged();
    }
  }
  dynamic_.swap(stillDynamic_);
}

// Sets groundOffset_ to the height of the body's lowest solid collider relative to its position,
// for Step to use. For a body at y 2 with colliders reaching down to 1.5 and 1.2, the offsets are
// -0.5 and -0.8, and -0.8 is kept.
void PhysicsWorld::MoveBodies(float stepSeconds) {
  for (Rigidbody* body : bodies_) body->groundOffset_ = 0;
  hasSolid_.clear();
  for (std::uint32_t index : dynamic_) {
    const Slot& slot = slots_[index];
    if (!slot.rigidbody || slot.collider->isTrigger) continue;
    const float offset = slot.shape.bounds().min().y - slot.rigidbody->transform().position().y;
    // The first collider replaces the initial 0 instead of being compared with it; otherwise a
    // lone collider whose bottom is 0.3 above the position would give 0, not 0.3.
    const bool first = std::find(hasSolid_.begin(), hasSolid_.end(), slot.rigidbody) == hasSolid_.end();
    if (first) hasSolid_.push_back(slot.rigidbody);
    slot.rigidbody->groundOffset_ = first ? offset : std::min(slot.rigidbody->groundOffset_, offset);
  }
  for (Rigidbody* body : bodies_) body->Step(stepSeconds);
}

void PhysicsWorld::FindContacts() {
  found_.clear();
  for (std::size_t i = 0; i < dynamic_.size(); ++i) {
    const std::uint32_t a = dynamic_[i];
    // The cached list covers shapes only. CanTouch is asked anew each step, so a changed isTrigger
    // takes effect without invalidating the cache.
    for (std::uint32_t other : StaticOverlaps(slots_[a]))
      if (CanTouch(slots_[a], slots_[other])) Record(a, other);
    for (std::size_t j = i + 1; j < dynamic_.size(); ++j) {
      const std::uint32_t b = dynamic_[j];
      if (CanTouch(slots_[a], slots_[b]) && slots_[a].shape.Overlaps(slots_[b].shape)) Record(a, b);
    }
  }
  // Each pair was met once: a dynamic with each static once, two dynamics once.
  std::sort(found_.begin(), found_.end(), [](const Contact& a, const Contact& b) { return a.Key() < b.Key(); });
}

const std::vector<std::uint32_t>& PhysicsWorld::StaticOverlaps(Slot& slot) {
  // staticsVersion_ starts at 1 and a fresh slot's overlapsVersion at 0, so the first call for a
  // slot always runs the query.
  if (slot.overlapsVersion == staticsVersion_ && slot.overlapsShape == slot.shape) return slot.staticOverlaps;
  near_.clear();
  grid_.Query(slot.shape.bounds(), near_);
  // A static filed in several cells comes back once from each.
  std::sort(near_.begin(), near_.end());
  near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
  slot.staticOverlaps.clear();
  for (std::uint32_t other : near_)
    if (slot.shape.Overlaps(slots_[other].shape)) slot.staticOverlaps.push_back(other);
  slot.overlapsShape = slot.shape;
  slot.overlapsVersion = staticsVersion_;
  return slot.staticOverlaps;
}

// Only pairs with at least one trigger are reported, and not those on the same object or under the
// same body. The null test keeps two missing bodies from counting as a shared one.
bool PhysicsWorld::CanTouch(const Slot& first, const Slot& second) {
  if (!first.collider->isTrigger && !second.collider->isTrigger) return false;
  if (&first.collider->gameObject() == &second.collider->gameObject()) return false;
  return !first.body || first.body != second.body;
}

// Putting the lower serial first gives a pair the same key in every step, even if the order of
// dynamic_ has changed.
void PhysicsWorld::Record(std::uint32_t a, std::uint32_t b) {
  const std::uint64_t serialA = slots_[a].serial, serialB = slots_[b].serial;
  if (serialA < serialB) {
    found_.push_back({serialA, serialB, a, b});
  } else {
    found_.push_back({serialB, serialA, b, a});
  }
}

// Merges two lists sorted by Key(). If the last step had (1,2) and (3,4) and this one has (1,2)
// and (2,5), the result is Stay for (1,2), Enter for (2,5) and Exit for (3,4).
void PhysicsWorld::TakeEvents() {
  events_.clear();
  const std::vector<Contact>& found = found_;
  auto event = [this](Phase phase, const Contact& c) {
    events_.push_back({phase, slots_[c.slotA].ref, slots_[c.slotB].ref, c.serialA, c.serialB});
  };
  std::size_t i = 0, j = 0;
  while (i < found.size() || j < contacts_.size()) {
    if (j == contacts_.size() || (i < found.size() && found[i].Key() < contacts_[j].Key())) {
      event(Phase::Enter, found[i++]);
    } else if (i == found.size() || contacts_[j].Key() < found[i].Key()) {
      // The slots of an old contact still belong to the same colliders, because Unregister removes
      // a collider's contacts before freeing its slot.
      event(Phase::Exit, contacts_[j++]);
    } else {
      event(Phase::Stay, found[i++]);
      ++j;
    }
  }
  contacts_.swap(found_);
}

// Comparing serials catches a collider that was switched off (serial 0) as well as one switched
// off and on again since the event was made, which has a new serial.
bool PhysicsWorld::Live(const ContactEvent& event, const Collider& a, const Collider& b) {
  return a.physicsSerial_ == event.serialA && b.physicsSerial_ == event.serialB && !a.gameObject().destroyed() &&
         !b.gameObject().destroyed();
}

void PhysicsWorld::Dispatch() const {
  for (const ContactEvent& event : events_) {
    // Both sides are looked up once for all of the event's calls (a contact that lasts, such as a
    // wide trigger resting on many objects, makes one event a frame each; objects are freed only
    // at the end of the frame); each call only has to see that the one before did not switch
    // either side off or destroy it.
    Collider* a = event.a.get();
    Collider* b = event.b.get();
    if (!a || !b) continue;
    if (Live(event, *a, *b)) Deliver(event, *a, *b, true);
    if (Live(event, *a, *b)) Deliver(event, *a, *b, false);
  }
}

void PhysicsWorld::Deliver(const ContactEvent& event, Collider& a, Collider& b, bool toA) const {
  Collider& receiver = toA ? a : b;
  Collider& other = toA ? b : a;
  void (Component::*call)(Collider&) = event.phase == Phase::Enter  ? &Component::OnTriggerEnter
                                       : event.phase == Phase::Stay ? &Component::OnTriggerStay
                                                                    : &Component::OnTriggerExit;
  // A call may add components to the object: they hear from the next contact on. Components
  // stay in the list until the object is freed at the end of the frame.
  const auto& components = receiver.gameObject().components();
  // The count is taken before the first call so that added components are left out, and indexing
  // stays valid if the list reallocates while growing.
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!Live(event, a, b)) return;
    (components[i].get()->*call)(other);
  }
}

Vec3 Physics::Gravity() { return World::Current().physics().settings.gravity; }
void Physics::SetGravity(const Vec3& gravity) { World::Current().physics().settings.gravity = gravity; }
bool Physics::GroundEnabled() { return World::Current().physics().settings.groundEnabled; }
void Physics::SetGroundEnabled(bool enabled) { World::Current().physics().settings.groundEnabled = enabled; }
float Physics::GroundHeight() { return World::Current().physics().settings.groundHeight; }
void Physics::SetGroundHeight(float height) { World::Current().physics().settings.groundHeight = height; }

}  // namespace platform
