// Ref<T>: a weak reference to a scene object or component. It reads as empty once its
// target is destroyed (scene change, map swap), so nothing that holds one can dangle.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : target_(target), raw_(target.get()) {}
  // From a live engine-owned object: `ins = this;` in a component.
  Ref(T* target) {
    if (!target) return;
    target_ = std::static_pointer_cast<T>(target->shared_from_this());
    raw_ = target;
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.Weak()), raw_(other.get()) {}

  // Safe within a frame: destruction is deferred to the end of the frame. Read every frame by
  // many components, so it checks that the target lives without taking a share of it.
  T* get() const { return target_.expired() ? nullptr : raw_; }
  explicit operator bool() const { return !target_.expired(); }
  T* operator->() const {
    T* target = get();
    assert(target && "Ref used after its target was destroyed; test it first");
    return target;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  const std::weak_ptr<T>& Weak() const { return target_; }

private:
  std::weak_ptr<T> target_;
  // The target itself, handed out only while target_ lives.
  T* raw_ = nullptr;
};

}  // namespace platform
