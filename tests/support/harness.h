// Harness: one engine World with an in-memory store, a seeded random source and a cleared
// log, plus helpers to build objects, step frames and physics steps, and drive input.
#pragma once

#include <string>

#include "engine/memory_prefs.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"

namespace testing_support {

class Harness {
public:
  explicit Harness(std::uint64_t seed = 7) : world_(Settings(seed)) {
    platform::Log::Clear();
    platform::PrefsStore::Attach(&prefs_);
  }
  ~Harness() { platform::PrefsStore::Attach(nullptr); }

  platform::World& world() { return world_; }
  platform::MemoryPrefs& prefs() { return prefs_; }
  platform::Scene& scene() { return world_.activeScene(); }

  // A root object with the components added by build, all created in one batch.
  template <class Build>
  platform::GameObject& Make(const std::string& name, Build&& build) {
    world_.BeginBatch();
    platform::GameObject& object = scene().CreateObject(name);
    build(object);
    world_.EndBatch();
    return object;
  }

  // One frame of exactly one physics step.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) world_.Tick(world_.fixedDeltaTime());
  }
  void Frame(double seconds) { world_.Tick(seconds); }
  // Frames of the given length until at least `seconds` of game time have passed.
  void RunFor(double seconds, double frame = 1.0 / 60.0) {
    const double end = world_.gameTime() + seconds - 1e-9;
    while (world_.gameTime() < end) world_.Tick(frame);
  }
  void LoadScene(const std::string& name) { world_.LoadSceneNow(name); }

  bool Logged(const std::string& line) const { return platform::Log::Contains(line); }

private:
  static platform::WorldSettings Settings(std::uint64_t seed) {
    platform::WorldSettings settings;
    settings.seed = seed;
    return settings;
  }
  platform::World world_;
  platform::MemoryPrefs prefs_;
};

}  // namespace testing_support
