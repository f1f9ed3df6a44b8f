// Scene objects, their transforms, templates and scenes: what the game sees of the scene graph.
//
// A scene owns its root objects; an object owns its children and components. Objects are
// made by templates (a builder run on a fresh root) or one by one; every component made in
// one go gets its creation call (Awake) only after the whole tree exists, then its enable
// call, and its first-activation call (Start) before its first frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace platform {

class Component;
class GameObject;
class Scene;

// The per-frame calls a component class overrides, known from its type when it is added, so
// that a frame visits only the components that do something in each call.
enum FrameCall : unsigned char { kFixedUpdateCall = 1, kUpdateCall = 2, kLateUpdateCall = 4 };

// A class that does not override a call still names the base's member through its own scope.
// Where the name means something else there (a type called Update), the class counts as
// overriding, which only costs an empty call.
template <class T>
concept InheritsFixedUpdate = requires {
  requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <class T>
concept InheritsUpdate = requires {
  requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
  requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};

// A component class and the one it derives from, up to Component: what a lookup by type walks,
// so that finding components needs no RTTI (the browser build has none). A class derived from
// another component class than Component names that class as ComponentBase.
struct ComponentType {
  const ComponentType* base;
};
template <class T>
struct ComponentBaseOf {
  using type = Component;
};
template <class T>
requires requires { typename T::ComponentBase; }
struct ComponentBaseOf<T> {
  using type = typename T::ComponentBase;
};
template <class T>
inline constexpr ComponentType kComponentType{&kComponentType<typename ComponentBaseOf<T>::type>};
template <>
inline constexpr ComponentType kComponentType<Component>{nullptr};
// The component as a T, or null; defined in component.h.
template <class T>
T* ComponentCast(Component* component);
template <class T>
const T* ComponentCast(const Component* component);

template <class T>
constexpr unsigned char FrameCallsOf() {
  return static_cast<unsigned char>((InheritsFixedUpdate<T> ? 0 : kFixedUpdateCall) |
                                    (InheritsUpdate<T> ? 0 : kUpdateCall) |
                                    (InheritsLateUpdate<T> ? 0 : kLateUpdateCall));
}

class Transform {
public:
  explicit Transform(GameObject& owner) : gameObject(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject;

  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }

  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& local);
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& local);
  Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& scale);
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Mat4 localToWorldMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  void LookAt(const Vec3& worldTarget);

  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world pose; otherwise the local pose is kept. Does nothing once
  // this object or the new parent has had its destroy calls.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const;
  Transform* Find(const std::string& childName) const;
  std::size_t GetSiblingIndex() const;

  // Set by any change of this transform's pose; cleared by whoever reads it.
  bool hasChanged = true;

private:
  friend class GameObject;
  friend class Scene;
  friend class World;
  void MarkMoved();

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
  explicit GameObject(std::string objectName);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  Transform transform{*this};

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date as objects are switched on and off and re-parented.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(const std::string& other) const { return tag == other; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), FrameCallsOf<T>(), &kComponentType<T>);
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* typed = ComponentCast<T>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* typed = ComponentCast<T>(c.get())) found.push_back(typed);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (std::size_t i = 0; i < transform.childCount(); ++i)
      if (auto* found = transform.GetChild(i).gameObject.GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->parent())
      if (auto* found = t->gameObject.GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  Scene* scene() const;
  bool destroyed() const { return destroyed_; }
  // The change epoch (World::ChangeEpoch) in which this object's pose or components, or those of
  // anything below it, last changed, or a child came or went: what was worked out from the
  // subtree in an earlier epoch still holds while this is not later.
  std::uint64_t changedBelow() const { return changedBelow_; }
  // Whether this object or one below it holds a collider, enabled or not; worked out again
  // only after the hierarchy changed.
  bool HoldsColliderBelow() const;

private:
  friend class Transform;
  friend class Scene;
  friend class World;
  void Attach(std::shared_ptr<Component> component, unsigned char frameCalls, const ComponentType* type);
  void DetachFromParent();
  // Stamps this object and the objects above it with the current change epoch, and lists the
  // root with its scene; it stops at one already stamped, whose own parents then are too.
  void MarkChangedBelow();
  // Recomputes activeInHierarchy from the parent's, and below it wherever that changed.
  void RefreshActiveInHierarchy();

  std::vector<std::shared_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool tornDown_ = false;    // its destroy calls have run
  bool moveQueued_ = false;  // waiting in the world's list of moved objects
  std::uint64_t changedBelow_ = 0;
  mutable std::uint64_t colliderScanVersion_ = 0;  // hierarchy version of the last scan; 0 = none
  mutable bool holdsColliderBelow_ = true;
};

// Something that can make a fresh object tree: a name and a builder that fills the root.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class Scene {
public:
  explicit Scene(std::string sceneName);
  const std::string name;

  // The roots whose subtree changed (GameObject::changedBelow), each once per change epoch in
  // which it did, in the last few epochs: a cache of every root looks at these rather than at each
  // root. Complete for every epoch from changesKeptFrom() on; a root added or taken away also
  // shows in roots().
  struct ChangedRoot {
    std::uint64_t epoch;
    const GameObject* root;
  };
  const std::vector<ChangedRoot>& changedRoots() const { return changedRoots_; }
  std::uint64_t changesKeptFrom() const { return changesKeptFrom_; }

  // A new active root object (or child of parent); components added to it in the
  // same batch get their creation calls together when the batch ends.
  GameObject& CreateObject(const std::string& objectName, Transform* parent = nullptr);
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* Find(const std::string& path) const;
  GameObject* FindWithTag(const std::string& tag) const;

private:
  friend class Transform;
  friend class GameObject;
  friend class World;
  void OnRootChanged(const GameObject& root, std::uint64_t epoch);

  // Before the roots, so it outlives them: an object going may still be moved as it goes.
  std::vector<ChangedRoot> changedRoots_;
  std::uint64_t changesKeptFrom_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

// Copies of templates, made in the active scene. Creation calls of the copy run before these return.
GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
GameObject& Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
// Destroyed at the end of the frame; Refs to it and its components read as empty afterwards.
void Destroy(GameObject& object);

class SceneManager {
public:
  using Builder = std::function<void(Scene&)>;
  static void Register(const std::string& sceneName, Builder builder);
  static bool Exists(const std::string& sceneName);
  // Replaces the active scene at the end of the current frame.
  static void LoadScene(const std::string& sceneName);
  static Scene& ActiveScene();
  // The object (a root) survives every later scene change.
  static void DontDestroyOnLoad(GameObject& object);
  // Finds an object by name or "Parent/Child" path in the active and the surviving scene.
  static GameObject* Find(const std::string& path);
  // The first active object with the tag, searching the active scene first.
  static GameObject* FindWithTag(const std::string& tag);
};

// Templates registered by content under resource paths ("Pump/pumplv2") for synchronous loading.
class Resources {
public:
  static void Register(const std::string& path, Template source);
  // An empty template when nothing is registered at that path.
  static Template Load(const std::string& path);
};

}  // namespace platform
