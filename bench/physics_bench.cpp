#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics_world.h"
#include "engine/world.h"
#include "platform/component.h"
#include "platform/physics.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Keeps a kinematic body circling, so the moving set stays inside the field.
class Circler : public platform::Component {
public:
  Circler(Vec3 centre, float phase) : centre_(centre), angle_(phase) {}
  void FixedUpdate() override {
    angle_ += 0.05f;
    transform().SetPosition(centre_ + Vec3(std::cos(angle_), 0, std::sin(angle_)) * 30.0f);
  }

private:
  Vec3 centre_;
  float angle_;
};

// N static sphere triggers over a 1000 x 1000 field, and four moving bodies among them.
void BuildField(platform::World& world, int statics) {
  std::uint64_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(seed >> 40) / static_cast<float>(1 << 24);
  };
  world.BeginBatch();
  for (int i = 0; i < statics; ++i) {
    GameObject& bush = world.activeScene().CreateObject("Bush");
    bush.transform.SetPosition(Vec3(next() * 1000 - 500, 0, next() * 1000 - 500));
    auto& trigger = bush.AddComponent<platform::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 1;
  }
  for (float i = 0; i < 4; ++i) {
    GameObject& mover = world.activeScene().CreateObject("Mover");
    mover.AddComponent<platform::Rigidbody>().isKinematic = true;
    mover.AddComponent<platform::SphereCollider>().radius = 2;
    mover.AddComponent<Circler>(Vec3(-300 + 200 * i, 0, 100), 0.7f * i);
  }
  world.EndBatch();
  world.Tick(0.02);
}

// One whole frame of one physics step.
void BM_PhysicsFieldTick(benchmark::State& state) {
  platform::World world;
  BuildField(world, static_cast<int>(state.range(0)));
  for (auto _ : state) world.Tick(0.02);
}
BENCHMARK(BM_PhysicsFieldTick)->Arg(100)->Arg(1000)->Arg(10000);

// The physics step alone, without the frame's calls on every component; the movers are
// stepped by hand and a frame now and then (untimed) clears the world's list of moved objects.
void BM_PhysicsFieldStep(benchmark::State& state) {
  platform::World world;
  BuildField(world, static_cast<int>(state.range(0)));
  std::vector<Circler*> movers;
  for (const auto& root : world.activeScene().roots())
    if (auto* circler = root->GetComponent<Circler>()) movers.push_back(circler);
  std::int64_t steps = 0;
  for (auto _ : state) {
    for (Circler* mover : movers) mover->FixedUpdate();
    world.physics().OnPhysicsStep(0.02f);
    if (++steps % 256 == 0) {
      state.PauseTiming();
      world.Tick(0.0);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PhysicsFieldStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
