// Component: the base of everything attached to a scene object, with the engine's
// life-cycle calls as virtual functions that do nothing by default.
#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace platform {

class Collider;

class Component : public std::enable_shared_from_this<Component> {
public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform; }
  bool attached() const { return owner_ != nullptr; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Creation, then enable; first activation comes before the first frame of the component.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnApplicationPause(bool) {}
  // The screen changed size or shape (a window resized, a phone turned), switched on or not.
  virtual void OnScreenResized() {}

  // This component as a collider, or null: a type test cheap enough for every object moved.
  virtual Collider* AsCollider() { return nullptr; }
  // The class it was added as; null until it is added to an object.
  const ComponentType* componentType() const { return type_; }

private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool pendingBatch_ = false;
  bool destroyed_ = false;        // OnDestroy has run; the world drops it at the end of the frame
  unsigned char frameCalls_ = 0;  // FrameCall bits of the calls its class overrides
  const ComponentType* type_ = nullptr;
};

template <class T>
const T* ComponentCast(const Component* component) {
  static_assert(std::is_base_of_v<Component, T>);
  const T* found = nullptr;
  for (const ComponentType* type = component ? component->componentType() : nullptr; type; type = type->base)
    if (type == &kComponentType<T>) {
      found = static_cast<const T*>(component);
      break;
    }
#ifdef __cpp_rtti
  // Where RTTI is on, a class that does not name its component base is caught here.
  assert(found == dynamic_cast<const T*>(component));
#endif
  return found;
}

template <class T>
T* ComponentCast(Component* component) {
  return const_cast<T*>(ComponentCast<T>(static_cast<const Component*>(component)));
}

}  // namespace platform
