/*
 * Builds, searches and switches the tree of game objects. A scene's root list and each parent's
 * child list hold shared pointers, while the links upward are raw. Creating an object or attaching
 * a component stamps it and its ancestors with the current change epoch, and the scene records the
 * changed root. Instantiate creates the root and runs the template's builder inside one World
 * batch; destruction and scene loads are handed to World.
 */
#include <algorithm>
#include <utility>

#include "engine/scene_registry.h"
#include "engine/world.h"
#include "platform/component.h"
#include "platform/log.h"

namespace platform {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform.parent_;
  const bool now = activeSelf_ && (!parent || parent->gameObject.activeInHierarchy_);
  // An unchanged answer ends the walk, since the children depend only on it and on their own
  // flags. A child switched off by itself thus stays off when its parent comes back, and its
  // subtree is not visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (const auto& child : transform.children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  const bool was = activeInHierarchy_;
  activeSelf_ = active;
  // The whole subtree is brought up to date before any enable or disable call can look at it.
  RefreshActiveInHierarchy();
  // Switching an object on under an inactive parent changes only activeSelf_, so World is not
  // told.
  if (was != activeInHierarchy_) World::Current().OnActivationChanged(*this, activeInHierarchy_);
}

// Tells whether this object or a descendant has a collider. The answer is kept until World's
// hierarchy version changes, so any change to components or parentage that could alter it has to
// raise that version.
bool GameObject::HoldsColliderBelow() const {
  const std::uint64_t version = World::Current().hierarchyVersion();
  if (colliderScanVersion_ == version) return holdsColliderBelow_;
  bool holds = false;
  for (const auto& c : components_) holds = holds || c->AsCollider() != nullptr;
  // Every child is scanned, so that each one's answer is kept for its own moves too.
  for (std::size_t i = 0; i < transform.childCount(); ++i)
    holds = transform.GetChild(i).gameObject.HoldsColliderBelow() || holds;
  colliderScanVersion_ = version;
  holdsColliderBelow_ = holds;
  return holds;
}

// Climbs to the root because CreateObject gives scene_ to roots only.
Scene* GameObject::scene() const {
  const Transform* t = &transform;
  while (t->parent()) t = t->parent();
  return t->gameObject.scene_;
}

void GameObject::Attach(std::shared_ptr<Component> component, unsigned char frameCalls, const ComponentType* type) {
  // Owner, call flags and type are filled in before World hears of the component, so its handler
  // sees them set.
  component->owner_ = this;
  component->frameCalls_ = frameCalls;
  component->type_ = type;
  // Taken before the move below, which leaves the shared pointer empty.
  Component& attached = *component;
  components_.push_back(std::move(component));
  MarkChangedBelow();
  World::Current().OnComponentAttached(attached);
}

// Stamps this object and its ancestors with the current epoch, stopping at the first ancestor that
// already has it. The object's own stamp does not stop the walk, so one stamped before it got its
// present parent still passes the mark upward.
void GameObject::MarkChangedBelow() {
  const std::uint64_t epoch = World::ChangeEpoch();
  GameObject* object = this;
  while (true) {
    // Remembered before stamping, so that a root is listed once per epoch however often it
    // changes.
    const bool already = object->changedBelow_ == epoch;
    object->changedBelow_ = epoch;
    if (!object->transform.parent_) {
      // A torn-down root may outlive its scene.
      if (!already && object->scene_ && !object->tornDown_) object->scene_->OnRootChanged(*object, epoch);
      return;
    }
    object = &object->transform.parent_->gameObject;
    // One already stamped has its parents stamped, and its root listed, too.
    if (object->changedBelow_ == epoch) return;
  }
}

namespace {

// How many epochs of root changes a scene keeps: a renderer drawing every frame needs two.
constexpr std::uint64_t kKeptEpochs = 4;

}  // namespace

Scene::Scene(std::string sceneName) : name(std::move(sceneName)), changesKeptFrom_(World::ChangeEpoch()) {}

void Scene::OnRootChanged(const GameObject& root, std::uint64_t epoch) {
  // Trimming happens only when a root changes, and relies on entries being appended in rising
  // epoch order. With the oldest entry at 5, epoch 9 trims nothing; epoch 10 sets changesKeptFrom_
  // to 6 and drops the entries below it.
  if (!changedRoots_.empty() && changedRoots_.front().epoch + kKeptEpochs < epoch) {
    changesKeptFrom_ = epoch - kKeptEpochs;
    std::erase_if(changedRoots_, [&](const ChangedRoot& change) { return change.epoch < changesKeptFrom_; });
  }
  changedRoots_.push_back({epoch, &root});
}

void GameObject::DetachFromParent() {
  // Keeps the object alive through the erase, as the list may hold the last shared pointer to it.
  // Its parent_ and scene_ keep their old values here.
  auto self = shared_from_this();
  if (Transform* parent = transform.parent_) {
    std::erase(parent->children_, self);
    parent->gameObject.MarkChangedBelow();
  } else if (scene_) {
    std::erase(scene_->roots_, self);
  }
}

// With a parent, the new object joins the parent's tree, whichever scene that is in, and gets no
// scene_ of its own.
GameObject& Scene::CreateObject(const std::string& objectName, Transform* parent) {
  auto object = std::make_shared<GameObject>(objectName);
  GameObject& created = *object;
  if (parent) {
    created.transform.parent_ = parent;
    parent->children_.push_back(std::move(object));
    // A new object under an inactive parent has to start inactive in the hierarchy.
    created.RefreshActiveInHierarchy();
  } else {
    created.scene_ = this;
    roots_.push_back(std::move(object));
  }
  created.MarkChangedBelow();
  // Lookups by name along the hierarchy may now find the new object.
  if (World::HasCurrent()) World::Current().OnHierarchyChanged();
  return created;
}

namespace {

// Depth first, each object before its children; copies nothing, as the script's state line
// looks objects up by name every time it is printed.
GameObject* FindInTree(GameObject& object, const std::string& name, bool activeOnly) {
  // Below an inactive object nothing is active, so the whole subtree can be left out.
  if (activeOnly && !object.activeInHierarchy()) return nullptr;
  if (object.name == name) return &object;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    if (auto* found = FindInTree(object.transform.GetChild(i).gameObject, name, activeOnly)) return found;
  return nullptr;
}

GameObject* FindByName(const std::vector<std::shared_ptr<GameObject>>& objects, const std::string& name,
                       bool activeOnly) {
  for (const auto& object : objects)
    if (auto* found = FindInTree(*object, name, activeOnly)) return found;
  return nullptr;
}

// Follows a path from a root, one name at a time. For "Yard/Shed/Door" the first slash is at 4 and
// the next at 9, giving "Shed"; no slash follows, so "Door" is the last step. If one root named
// "Yard" lacks the rest, the next root of that name is tried.
GameObject* FindByPath(const std::vector<std::shared_ptr<GameObject>>& roots, const std::string& path) {
  const auto slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (const auto& root : roots) {
    if (root->name != first) continue;
    Transform* t = &root->transform;
    std::size_t start = slash;
    while (t && start != std::string::npos) {
      const auto next = path.find('/', start + 1);
      t = t->Find(path.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1));
      start = next;
    }
    if (t) return &t->gameObject;
  }
  return nullptr;
}

}  // namespace

// A path with a slash must begin at a root's name; a plain name is looked for at any depth.
GameObject* Scene::Find(const std::string& path) const {
  if (path.find('/') != std::string::npos) return FindByPath(roots_, path);
  // Two passes, so that an inactive object earlier in the tree does not hide an active one of the
  // same name.
  if (auto* active = FindByName(roots_, path, true)) return active;
  return FindByName(roots_, path, false);
}

namespace {

// Unlike Find, this has no second pass: an inactive object is not found by its tag.
GameObject* FindTagged(const GameObject& object, const std::string& tag) {
  if (!object.activeInHierarchy()) return nullptr;
  // The scene holds its objects as non-const; the cast only takes off the const added by the
  // parameter.
  if (object.tag == tag) return const_cast<GameObject*>(&object);
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    if (auto* found = FindTagged(object.transform.GetChild(i).gameObject, tag)) return found;
  return nullptr;
}

}  // namespace

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (const auto& root : roots_)
    if (auto* found = FindTagged(*root, tag)) return found;
  return nullptr;
}

namespace {

// A template that was never registered makes an empty object, so a bad name in saved data or
// content shows up in the log instead of ending the game.
void Build(const Template& source, GameObject& root) {
  if (source) {
    source.build(root);
  } else {
    Log::Write("Instantiate: no template to copy; made an empty object");
  }
}

}  // namespace

GameObject& Instantiate(const Template& source, Transform* parent) {
  World& world = World::Current();
  world.BeginBatch();
  GameObject& root = world.activeScene().CreateObject(source.name, parent);
  Build(source, root);
  world.EndBatch();
  return root;
}

GameObject& Instantiate(const Template& source, const Vec3& position, const Quat& rotation, Transform* parent) {
  World& world = World::Current();
  world.BeginBatch();
  GameObject& root = world.activeScene().CreateObject(source.name, parent);
  Build(source, root);
  // Set after the builder has run, so the given pose replaces one the template gave its root, and
  // before the batch ends.
  root.transform.SetPosition(position);
  root.transform.SetRotation(rotation);
  world.EndBatch();
  return root;
}

void Destroy(GameObject& object) { World::Current().DestroyLater(object); }

void SceneManager::Register(const std::string& sceneName, Builder builder) {
  SceneRegistry::Add(sceneName, std::move(builder));
}

bool SceneManager::Exists(const std::string& sceneName) { return SceneRegistry::Find(sceneName) != nullptr; }

void SceneManager::LoadScene(const std::string& sceneName) {
  if (!Exists(sceneName)) {
    // An unknown name leaves the active scene as it is.
    Log::Write("Scene '" + sceneName + "' is not part of the game; load ignored");
    return;
  }
  World::Current().RequestSceneLoad(sceneName);
}

Scene& SceneManager::ActiveScene() { return World::Current().activeScene(); }

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, because scene membership hangs on the root.
  Transform* root = &object.transform;
  while (root->parent()) root = root->parent();
  World::Current().MoveToSurvivingScene(root->gameObject);
}

GameObject* SceneManager::Find(const std::string& path) {
  World& world = World::Current();
  // The active scene is searched completely first, so even an inactive match there wins over an
  // active one in the surviving scene.
  if (auto* found = world.activeScene().Find(path)) return found;
  return world.survivingScene().Find(path);
}

GameObject* SceneManager::FindWithTag(const std::string& tag) {
  World& world = World::Current();
  if (auto* found = world.activeScene().FindWithTag(tag)) return found;
  return world.survivingScene().FindWithTag(tag);
}

}  // namespace platform
