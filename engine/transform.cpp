/*
 * Derives world position, rotation and scale from local values by walking up the parent chain on
 * every call, so a change to an ancestor shows at once. The world-space setters convert into the
 * parent's space and hand over to the local setters, which store the value and then call
 * MarkMoved. SetParent moves the object between child lists and scene roots, writes the local
 * fields itself and reports the change once, at the end.
 */
#include <algorithm>
#include <cassert>

#include "engine/world.h"
#include "platform/scene.h"

namespace platform {

Mat4 Transform::localToWorldMatrix() const {
  // A point is scaled first, then rotated, then moved: with scale 2, no rotation and position (1,
  // 0, 0), the local point (1, 0, 0) lands at (3, 0, 0).
  Mat4 local =
      glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
  return parent_ ? Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
  SetLocalPosition(parent_ ? Vec3(glm::inverse(parent_->localToWorldMatrix()) * Vec4(world, 1.0f)) : world);
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quat& world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetLocalPosition(const Vec3& local) {
  localPosition_ = local;
  MarkMoved();
}

void Transform::SetLocalRotation(const Quat& local) {
  // Kept at unit length, because repeated products drift and mat4_cast gives a pure rotation only
  // for a unit quaternion.
  localRotation_ = glm::normalize(local);
  MarkMoved();
}

void Transform::SetLocalScale(const Vec3& scale) {
  localScale_ = scale;
  MarkMoved();
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated parent
// with uneven scale.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& worldTarget) { SetRotation(LookRotation(worldTarget - position())); }

Transform& Transform::GetChild(std::size_t index) const {
  assert(index < children_.size() && "child index out of range");
  return children_[index]->transform;
}

Transform* Transform::Find(const std::string& childName) const {
  // Looks at direct children only; among equal names the earliest sibling wins.
  for (const auto& child : children_)
    if (child->name == childName) return &child->transform;
  return nullptr;
}

std::size_t Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (&siblings[i]->transform == this) return i;
  return 0;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Objects whose destroy calls have run stay where they are, and take no new children: whatever
  // hangs under them is freed with them.
  if (gameObject.tornDown_ || (newParent && newParent->gameObject.tornDown_)) return;
  // A cycle would make every walk up the parents endless. The walk starts at newParent, so
  // parenting an object to itself is caught too.
  for (Transform* t = newParent; t; t = t->parent_) assert(t != this && "a transform cannot be its own ancestor");
  // These values are read through the old parent, so they must be taken before parent_ changes.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = gameObject.activeInHierarchy();
  Scene* scene = gameObject.scene();

  // Keeps the object alive while it is in neither its old list nor the new one.
  auto owned = gameObject.shared_from_this();
  gameObject.DetachFromParent();
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(owned);
    gameObject.scene_ = nullptr;
  } else {
    scene->roots_.push_back(owned);
    gameObject.scene_ = scene;
  }
  if (worldPositionStays) {
    // Written straight to the fields so that the single MarkMoved below covers all three. A world
    // scale of 2 under a parent scale of 4 becomes a local scale of 0.5.
    localPosition_ = parent_ ? Vec3(glm::inverse(parent_->localToWorldMatrix()) * Vec4(worldPos, 1.0f)) : worldPos;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRot) : worldRot;
    localScale_ = parent_ ? worldScale / parent_->lossyScale() : worldScale;
  }
  gameObject.RefreshActiveInHierarchy();
  MarkMoved();
  if (World::HasCurrent()) World::Current().OnHierarchyChanged();
  const bool nowActive = gameObject.activeInHierarchy();
  if (wasActive != nowActive) World::Current().OnActivationChanged(gameObject, nowActive);
}

void Transform::MarkMoved() {
  hasChanged = true;
  gameObject.MarkChangedBelow();
  if (World::HasCurrent()) World::Current().OnTransformMoved(gameObject);
}

}  // namespace platform
