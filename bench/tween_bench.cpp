#include <benchmark/benchmark.h>

#include <string>

#include "engine/world.h"
#include "platform/tween.h"

namespace {

// One frame of the game loop with this many move tweens running, each on its own object.
void BM_AdvanceMoveTweens(benchmark::State& state) {
  platform::World world;
  for (int i = 0; i < state.range(0); ++i) {
    platform::GameObject& object = world.activeScene().CreateObject("Bag" + std::to_string(i));
    // Long enough never to end while the benchmark runs.
    platform::Tweens::Move(object.transform, {static_cast<float>(i), 1, 0}, 1e7f);
  }
  for (auto _ : state) world.Tick(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceMoveTweens)->Arg(1000)->Arg(10000);

}  // namespace
