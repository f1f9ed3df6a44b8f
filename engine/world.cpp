/*
 * Runs one engine instance: the frame loop, the life of components from creation to destroy calls,
 * and the building and tearing down of scenes. A tick goes from posted work through pending
 * starts, physics steps, updates, routines and systems to late updates, then carries out the
 * destroys and the scene load asked for meanwhile. Components enter the per-frame lists at their
 * first activation, which an open batch holds back until it closes. Those lists hold plain
 * pointers, so torn-down objects stay allocated until the registry is compacted.
 */
#include "engine/world.h"

#include <algorithm>
#include <cassert>

#include "engine/animation_system.h"
#include "engine/asset_loader.h"
#include "engine/audio_system.h"
#include "engine/physics_world.h"
#include "engine/scene_registry.h"
#include "engine/tween_runner.h"
#include "engine/ui_system.h"
#include "engine/virtual_camera_system.h"
#include "platform/joystick.h"

namespace platform {
namespace {

// Each World puts back the one it replaced when it ends, so nested worlds must be destroyed in
// reverse order of creation.
World* currentWorld = nullptr;
// A frame never runs more physics steps than this, so a stall cannot snowball.
constexpr int kMaxStepsPerFrame = 10;

}  // namespace

World::World(const WorldSettings& settings)
    : random(settings.seed),
      fixedDeltaTime_(settings.fixedDeltaTime),
      maximumDeltaTime_(settings.maximumDeltaTime),
      screenWidth_(settings.screenWidth),
      screenHeight_(settings.screenHeight) {
  previous_ = currentWorld;
  currentWorld = this;
  active_ = std::make_unique<Scene>("");
  surviving_ = std::make_unique<Scene>("DontDestroyOnLoad");
  physics_ = std::make_unique<PhysicsWorld>();
  tweens_ = std::make_unique<TweenRunner>();
  animation_ = std::make_unique<AnimationSystem>();
  ui_ = std::make_unique<UiSystem>();
  joystick_ = std::make_unique<Joystick>();
  assets_ = std::make_unique<AssetLoader>();
  audio_ = std::make_unique<AudioSystem>();
  cameras_ = std::make_unique<VirtualCameraSystem>();
  // This is also the order of the frame calls: cameras come after tweens and animation, so they
  // follow targets at their positions for this frame.
  systems_ = {assets_.get(), physics_.get(), tweens_.get(), animation_.get(), ui_.get(), audio_.get(), cameras_.get()};
}

World::~World() {
  // Objects go first, while every system they talk to still exists; destroy calls may make more.
  while (!active_->roots_.empty() || !surviving_->roots_.empty()) {
    DestroyRoots(*active_);
    DestroyRoots(*surviving_);
  }
  graveyard_.clear();
  routines = RoutineScheduler();
  // Restored after the teardown, because destroy calls may still use Current(), as VirtualCamera's
  // do to unregister.
  currentWorld = previous_;
}

World& World::Current() {
  assert(currentWorld && "no engine World exists; create one first");
  return *currentWorld;
}

bool World::HasCurrent() { return currentWorld != nullptr; }

void World::AddExternalSystem(EngineSystem& system) {
  // In systems_ it gets the frame and destroy calls; external_ is kept as well because the physics
  // loop steps the engine's own physics first and then these.
  external_.push_back(&system);
  systems_.push_back(&system);
}

void World::Tick(double realSeconds) {
  ++frameCount_;
  ++changeEpoch_;
  unscaledDeltaTime_ = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(maximumDeltaTime_)));
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  gameTime_ += deltaTime_;
  unscaledTime_ += unscaledDeltaTime_;

  // Swapped out first, so a function that posts another one adds it to the next frame instead of
  // growing the list being walked.
  postedThisFrame_.swap(posted_);
  for (auto& fn : postedThisFrame_) fn();
  postedThisFrame_.clear();
  for (EngineSystem* s : systems_) s->OnFrameStart(deltaTime_);
  RunPendingStarts();
  sceneStarting_ = false;

  // Time left over waits for the next frame: 0.05 s with 0.02 s steps runs two steps and keeps
  // 0.01 s.
  accumulator_ += deltaTime_;
  // The small tolerance keeps 0.02 s frames from dropping a step to rounding.
  for (int steps = 0; accumulator_ + 1e-7 >= fixedDeltaTime_ && steps < kMaxStepsPerFrame; ++steps) {
    inPhysicsStep_ = true;
    CallEach(fixedUpdates_, &Component::FixedUpdate);
    // Moves made by the fixed updates have to reach physics before it steps.
    ApplyMoves();
    physics_->OnPhysicsStep(fixedDeltaTime_);
    for (EngineSystem* s : external_) s->OnPhysicsStep(fixedDeltaTime_);
    inPhysicsStep_ = false;
    accumulator_ -= fixedDeltaTime_;
    // A component created during this step is started here, so it can take part in the next step's
    // FixedUpdate.
    RunPendingStarts();
  }
  // Drops a backlog the step limit left behind. A 0.333 s frame at 0.02 s runs ten steps, and the
  // remaining 0.133 s is discarded rather than carried over.
  if (accumulator_ > fixedDeltaTime_) accumulator_ = 0;

  CallEach(updates_, &Component::Update);
  RunPendingStarts();
  routines.Run();
  for (EngineSystem* s : systems_) s->OnFrame(deltaTime_);
  RunPendingStarts();
  CallEach(lateUpdates_, &Component::LateUpdate);

  ProcessDestroys();
  // The name is cleared before the build, so a load requested by the new scene's creation calls
  // stays pending for the next frame.
  if (!pendingScene_.empty()) LoadSceneNow(std::exchange(pendingScene_, {}));
  ApplyMoves();
  if (anyDestroyed_) CompactRegistry();
}

void World::ApplyMoves() {
  movedNow_.swap(moved_);
  for (GameObject* object : movedNow_) {
    // Cleared before the call, so a move made in response is queued again in moved_, which the
    // swap has separated from this list.
    object->moveQueued_ = false;
    if (!object->tornDown_) physics_->OnObjectMoved(*object);
  }
  movedNow_.clear();
}

void World::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // Walked by index with the size read anew, since a handler may awaken components and make the
  // registry grow; an iterator would not survive that.
  for (std::size_t i = 0; i < registry_.size(); ++i)
    if (Component* c = registry_[i]; c->awoken_ && !c->destroyed_) c->OnApplicationPause(paused);
}

void World::SetScreenSize(int width, int height) {
  if (width == screenWidth_ && height == screenHeight_) return;
  // Stored before the handlers run, so they read the new size.
  screenWidth_ = width;
  screenHeight_ = height;
  for (std::size_t i = 0; i < registry_.size(); ++i)
    if (Component* c = registry_[i]; c->awoken_ && !c->destroyed_) c->OnScreenResized();
}

void World::Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void World::CallEach(const std::vector<Component*>& list, void (Component::*call)()) {
  // Components made during this pass get their first call in the next one.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->started_ && c->isActiveAndEnabled()) (c->*call)();
  }
}

void World::RunPendingStarts() {
  // The size is read each round, so components queued by a Start are started in this same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    // Cleared even when the component is skipped below, so enabling it later can queue it again.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  pendingStarts_.clear();
}

void World::CallAwakeAndEnable(Component& c) {
  CallAwake(c);
  CallEnable(c);
}

void World::CallAwake(Component& c) {
  // A component on an inactive object waits here without an Awake; OnActivationChanged calls again
  // once the object becomes active.
  if (c.awoken_ || !c.owner_->activeInHierarchy()) return;
  c.awoken_ = true;
  registry_.push_back(&c);
  if (c.frameCalls_ & kFixedUpdateCall) fixedUpdates_.push_back(&c);
  if (c.frameCalls_ & kUpdateCall) updates_.push_back(&c);
  if (c.frameCalls_ & kLateUpdateCall) lateUpdates_.push_back(&c);
  c.Awake();
}

void World::CallEnable(Component& c) {
  if (!c.awoken_ || !c.owner_->activeInHierarchy()) return;
  if (c.enabled_ && !c.live_ && c.owner_->activeInHierarchy()) {
    c.live_ = true;
    c.OnEnable();
  }
  // Checked afresh because OnEnable may have disabled the component or deactivated its object.
  if (c.enabled_ && !c.started_ && !c.startQueued_ && c.owner_->activeInHierarchy()) {
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
  }
}

void World::BeginBatch() { batches_.emplace_back(); }

void World::EndBatch() {
  assert(!batches_.empty());
  // Taken off the stack before any call runs, so components attached by an Awake or OnEnable join
  // the outer batch, or wake at once if there is none, and never grow the list being walked.
  auto batch = std::move(batches_.back());
  batches_.pop_back();
  for (Component* c : batch) c->pendingBatch_ = false;
  // Every creation call of the batch comes first, so an OnEnable or Start may use what any Awake set.
  for (Component* c : batch)
    if (!c->owner_->destroyed()) CallAwake(*c);
  for (Component* c : batch)
    if (!c->owner_->destroyed()) CallEnable(*c);
}

void World::OnComponentAttached(Component& component) {
  OnHierarchyChanged();
  if (!batches_.empty()) {
    component.pendingBatch_ = true;
    batches_.back().push_back(&component);
    return;
  }
  CallAwakeAndEnable(component);
}

void World::OnActivationChanged(GameObject& object, bool nowActive) {
  if (!nowActive) routines.StopAllOn(object);
  // Loops over a copy, because the calls may change the object's component list.
  for (const auto& c : std::vector(object.components_)) {
    if (c->pendingBatch_) continue;
    if (nowActive) {
      CallAwakeAndEnable(*c);
    } else if (c->live_) {
      // Cleared before the call, so a nested deactivation cannot run OnDisable twice.
      c->live_ = false;
      c->OnDisable();
    }
  }
  for (const auto& child : std::vector(object.transform.children_))
    if (child->activeSelf_ && child->activeInHierarchy() == nowActive) OnActivationChanged(*child, nowActive);
}

void World::OnComponentEnabledChanged(Component& c) {
  if (c.pendingBatch_ || !c.owner_->activeInHierarchy()) return;
  if (c.enabled_) {
    CallAwakeAndEnable(c);
  } else if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
}

void World::OnTransformMoved(GameObject& object) {
  if (object.moveQueued_) return;
  object.moveQueued_ = true;
  moved_.push_back(&object);
}

void World::DestroyLater(GameObject& object) {
  if (object.destroyed_) return;
  // destroyed_ marks a destroy that was asked for, tornDown_ one that is under way or done. The
  // queue shares ownership, so the object lasts until its turn.
  object.destroyed_ = true;
  pendingDestroys_.push_back(object.shared_from_this());
}

void World::ProcessDestroys() {
  // Destroy calls may queue further objects; repeating until the queue is empty removes them in
  // the same frame.
  while (!pendingDestroys_.empty()) {
    auto batch = std::exchange(pendingDestroys_, {});
    for (auto& object : batch) DestroyNow(*object);
  }
}

void World::DestroyNow(GameObject& object, bool detach) {
  if (object.tornDown_) return;
  // Set before any callback, so a destroy call that reaches this object again returns at once.
  object.tornDown_ = true;
  object.destroyed_ = true;
  anyDestroyed_ = true;
  OnHierarchyChanged();
  graveyard_.push_back(object.shared_from_this());
  if (object.activeInHierarchy()) {
    // Switching off the whole subtree while it still hangs together lets OnDisable run down it
    // before the children are destroyed.
    object.activeSelf_ = false;
    object.RefreshActiveInHierarchy();
    OnActivationChanged(object, false);
  }
  // Destroy calls may move objects into or out of this one: each round takes the list as it is
  // then, and a child that has left by the time its turn comes lives on where it went.
  while (!object.transform.children_.empty())
    for (const auto& child : std::exchange(object.transform.children_, {}))
      if (child->transform.parent_ == &object.transform) DestroyNow(*child, false);
  routines.StopAllOn(object);
  for (const auto& c : std::vector(object.components_)) {
    // A component whose object was never active had no Awake and so gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    routines.StopAll(*c);
  }
  for (EngineSystem* s : systems_) s->OnObjectDestroyed(object);
  if (detach) object.DetachFromParent();
}

void World::UnloadActiveScene() { DestroyRoots(*active_); }

void World::DestroyRoots(Scene& scene) {
  // A destroy call may add a root (a child let go, a copy made): it goes with the scene too.
  while (!scene.roots_.empty())
    for (const auto& root : std::exchange(scene.roots_, {}))
      if (root->scene_ == &scene && !root->transform.parent_) DestroyNow(*root, false);
}

void World::LoadSceneNow(const std::string& name) {
  const auto* builder = SceneRegistry::Find(name);
  assert(builder && "scene not registered");
  UnloadActiveScene();
  // The old scene's objects are freed before the new one is built, so that a Ref to any of them
  // (a manager's single instance) reads as empty in the new scene's creation calls.
  CompactRegistry();
  active_ = std::make_unique<Scene>(name);
  ++scenesLoaded_;
  sceneStarting_ = true;
  // Holds back the creation calls until the builder has finished, so an Awake finds the whole
  // scene in place.
  BeginBatch();
  (*builder)(*active_);
  EndBatch();
}

void World::MoveToSurvivingScene(GameObject& root) {
  if (root.scene_ == surviving_.get() || root.transform.parent()) return;
  // Keeps the object alive between leaving one scene's list and joining the other's.
  auto owned = root.shared_from_this();
  std::erase(active_->roots_, owned);
  surviving_->roots_.push_back(owned);
  root.scene_ = surviving_.get();
  OnHierarchyChanged();
}

void World::CompactRegistry() {
  const auto gone = [](const Component* c) { return c->destroyed_; };
  std::erase_if(registry_, gone);
  std::erase_if(fixedUpdates_, gone);
  std::erase_if(updates_, gone);
  std::erase_if(lateUpdates_, gone);
  std::erase_if(pendingStarts_, gone);
  for (auto& batch : batches_) std::erase_if(batch, gone);
  std::erase_if(moved_, [](const GameObject* o) { return o->tornDown_; });
  // Freed last, because the passes above read destroyed_ and tornDown_ from these very objects and
  // their components.
  graveyard_.clear();
  anyDestroyed_ = false;
}

}  // namespace platform
