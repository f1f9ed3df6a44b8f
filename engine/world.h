// World: one running engine instance — scenes, the frame and physics loop, time, the
// random source and the engine systems. The app (or a test) owns it and makes it current;
// the static facades of platform/ read the current world.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_system.h"
#include "engine/random_source.h"
#include "engine/routine_scheduler.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace platform {

class PhysicsWorld;
class TweenRunner;
class AnimationSystem;
class UiSystem;
class Joystick;
class AssetLoader;
class AudioSystem;
class VirtualCameraSystem;

struct WorldSettings {
  std::uint64_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  float fixedDeltaTime = 0.02f;
  // Longest frame the loop accepts; longer ones are cut (as after a stall).
  float maximumDeltaTime = 0.3333333f;
};

class World {
public:
  explicit World(const WorldSettings& settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // One frame of the given real duration: start-of-frame work, the physics steps due,
  // frame calls, routines and tweens, after-frame calls, then deferred destroys and scene loads.
  void Tick(double realSeconds);
  void SetPaused(bool paused);
  void SetScreenSize(int width, int height);

  // Runs fn at the start of a later frame, on this thread.
  void Post(std::function<void()> fn);

  // Scene graph ------------------------------------------------------------
  Scene& activeScene() { return *active_; }
  Scene& survivingScene() { return *surviving_; }
  // Builds the registered scene now, replacing the active one (at start-up, and at the end of a
  // frame); never from inside a frame's calls, since it frees the old scene's objects at once.
  void LoadSceneNow(const std::string& name);
  // How many scenes have been built so far.
  std::uint64_t scenesLoaded() const { return scenesLoaded_; }
  // From a scene's build until its first frame has started its components: the scene has not
  // been shown yet, and the single instances its components set at first activation are not set.
  bool sceneStarting() const { return sceneStarting_; }
  void RequestSceneLoad(const std::string& name) { pendingScene_ = name; }
  const std::string& pendingSceneLoad() const { return pendingScene_; }
  void MoveToSurvivingScene(GameObject& root);
  void DestroyLater(GameObject& object);
  // Components added while a batch is open get their creation calls when it closes.
  void BeginBatch();
  void EndBatch();
  bool InBatch() const { return !batches_.empty(); }

  // Component bookkeeping, called by GameObject and Component.
  void OnComponentAttached(Component& component);
  void OnActivationChanged(GameObject& object, bool nowActive);
  void OnComponentEnabledChanged(Component& component);
  void OnTransformMoved(GameObject& object);
  // An object was made, changed parent or scene, gained a component or was torn down.
  void OnHierarchyChanged() { ++hierarchyVersion_; }
  // Changes whenever what lies above an object or on it may have changed, so that lookups
  // along the parent chain can be cached until then.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // Raised at the start of every frame of any world, so a subtree's stamp (changedBelow) tells a
  // cache built in an earlier epoch whether it still holds, even across worlds.
  static std::uint64_t ChangeEpoch() { return changeEpoch_; }

  // Time ---------------------------------------------------------------------
  float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double gameTime() const { return gameTime_; }
  // Seconds of frames since the start, also those the game stood still through (time scale 0).
  double unscaledTime() const { return unscaledTime_; }
  std::int64_t frameCount() const { return frameCount_; }
  bool inPhysicsStep() const { return inPhysicsStep_; }
  int targetFrameRate = -1;
  bool paused() const { return paused_; }
  bool quitRequested = false;
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  RandomSource random;
  RoutineScheduler routines;

  // Systems -------------------------------------------------------------------
  PhysicsWorld& physics() { return *physics_; }
  TweenRunner& tweens() { return *tweens_; }
  AnimationSystem& animation() { return *animation_; }
  UiSystem& ui() { return *ui_; }
  Joystick& joystick() { return *joystick_; }
  AssetLoader& assets() { return *assets_; }
  AudioSystem& audio() { return *audio_; }
  VirtualCameraSystem& cameras() { return *cameras_; }
  // Extra systems from the app (e.g. the simulated ad network); not owned.
  void AddExternalSystem(EngineSystem& system);

  // Haptics: where the platform can vibrate, vibrationOutput does it; vibrations() counts the
  // pulses asked for.
  std::function<void(int milliseconds)> vibrationOutput;
  void Vibrate(int milliseconds);
  std::int64_t vibrations() const { return vibrations_; }

private:
  void RunPendingStarts();
  void CallEach(const std::vector<Component*>& list, void (Component::*call)());
  void ApplyMoves();
  void CallAwakeAndEnable(Component& component);
  void CallAwake(Component& component);
  void CallEnable(Component& component);
  void ProcessDestroys();
  // `detach` is false when the parent or the whole scene goes too and drops its list at once.
  void DestroyNow(GameObject& object, bool detach = true);
  void UnloadActiveScene();
  void DestroyRoots(Scene& scene);
  void CompactRegistry();

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> surviving_;
  std::string pendingScene_;
  std::vector<std::vector<Component*>> batches_;
  // Every awoken component in the order of its Awake, and the same order kept in one list per
  // frame call holding only the components whose class overrides it.
  std::vector<Component*> registry_;
  std::vector<Component*> fixedUpdates_;
  std::vector<Component*> updates_;
  std::vector<Component*> lateUpdates_;
  bool anyDestroyed_ = false;           // since the registry was last compacted
  std::uint64_t hierarchyVersion_ = 1;  // above any version a cache starts from
  std::vector<Component*> pendingStarts_;
  std::vector<std::shared_ptr<GameObject>> pendingDestroys_;
  std::vector<GameObject*> moved_;
  std::vector<GameObject*> movedNow_;  // the moves being applied; kept to reuse its memory
  // Torn-down objects stay allocated until the end of the frame, so the lists above can drop
  // them in one pass instead of one search per component.
  std::vector<std::shared_ptr<GameObject>> graveyard_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> postedThisFrame_;

  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float fixedDeltaTime_;
  float maximumDeltaTime_;
  float timeScale_ = 1;
  double gameTime_ = 0;
  double unscaledTime_ = 0;
  double accumulator_ = 0;
  std::int64_t frameCount_ = 0;
  std::int64_t vibrations_ = 0;
  bool inPhysicsStep_ = false;
  bool paused_ = false;
  std::uint64_t scenesLoaded_ = 0;
  static inline std::uint64_t changeEpoch_ = 1;
  bool sceneStarting_ = false;
  int screenWidth_;
  int screenHeight_;

  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Joystick> joystick_;
  std::unique_ptr<AssetLoader> assets_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<VirtualCameraSystem> cameras_;
  std::vector<EngineSystem*> external_;
  std::vector<EngineSystem*> systems_;  // the engine's own, then the external ones
  World* previous_ = nullptr;
};

}  // namespace platform
