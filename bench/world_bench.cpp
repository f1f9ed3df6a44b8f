#include <benchmark/benchmark.h>

#include <memory>

#include "engine/world.h"
#include "platform/component.h"
#include "platform/physics.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using platform::World;

class Counter : public platform::Component {
public:
  void FixedUpdate() override { ++calls; }
  void Update() override { ++calls; }
  void LateUpdate() override { ++calls; }
  int calls = 0;
};

// Objects three levels deep, as in a map: a level root, groups of 100, the items.
void BuildNested(World& world, int count) {
  world.BeginBatch();
  GameObject& level = world.activeScene().CreateObject("Level");
  for (int g = 0; g < count / 100; ++g) {
    GameObject& group = world.activeScene().CreateObject("Group", &level.transform);
    for (int i = 0; i < 100; ++i) world.activeScene().CreateObject("Item", &group.transform).AddComponent<Counter>();
  }
  world.EndBatch();
  world.Tick(0.02);
}

// One frame of one physics step: each component gets its physics-step, frame and after-frame call.
void BM_FrameDispatch(benchmark::State& state) {
  World world;
  BuildNested(world, static_cast<int>(state.range(0)));
  for (auto _ : state) world.Tick(0.02);
}
BENCHMARK(BM_FrameDispatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Destroying a world of N objects with a component each, all roots or all children of one root.
void Teardown(benchmark::State& state, bool children) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    world->BeginBatch();
    GameObject& parent = world->activeScene().CreateObject("Parent");
    for (int i = 0; i < count; ++i)
      world->activeScene().CreateObject("Item", children ? &parent.transform : nullptr).AddComponent<Counter>();
    world->EndBatch();
    world->Tick(0.02);
    state.ResumeTiming();
    world.reset();
  }
}
void BM_TeardownRoots(benchmark::State& state) { Teardown(state, false); }
void BM_TeardownChildren(benchmark::State& state) { Teardown(state, true); }
BENCHMARK(BM_TeardownRoots)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeardownChildren)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Sets position, rotation and scale each physics step: three moves of one object.
class Shuffler : public platform::Component {
public:
  void FixedUpdate() override {
    phase_ += 0.01f;
    transform().SetPosition(Vec3(phase_, 0, 0));
    transform().SetRotation(platform::Euler(Vec3(0, phase_, 0)));
    transform().SetLocalScale(Vec3(1 + phase_ * 0.001f));
  }

private:
  float phase_ = 0;
};

// One frame in which N static box colliders each move three times.
void BM_MovedColliders(benchmark::State& state) {
  World world;
  world.BeginBatch();
  for (int i = 0; i < state.range(0); ++i) {
    GameObject& box = world.activeScene().CreateObject("Box");
    box.AddComponent<platform::BoxCollider>().isTrigger = true;
    box.AddComponent<Shuffler>();
  }
  world.EndBatch();
  world.Tick(0.02);
  for (auto _ : state) world.Tick(0.02);
}
BENCHMARK(BM_MovedColliders)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
