// Gathering a frame's draw list on the CPU: the renderer's own cost per object, without a GPU.
#include <benchmark/benchmark.h>

#include "engine/world.h"
#include "platform/rendering.h"
#include "render/scene_draw_list.h"

namespace {

// Fills one world with a batch of spheres that hang under one parent and share one material, then
// times the gathering alone. Building stays outside the timed loop, and the same list object goes
// into each pass. Sphere i sits at x = i % 100, z = i / 100, so number 250 lands at (50, 0, 2).
void BM_CollectScene(benchmark::State& state) {
  platform::World world;
  const auto look = platform::Material::Make("bench bush", {0.35f, 0.6f, 0.25f, 1});
  world.BeginBatch();
  platform::GameObject& map = world.activeScene().CreateObject("Map");
  for (int i = 0; i < state.range(0); ++i) {
    platform::GameObject& bush = world.activeScene().CreateObject("Bush", &map.transform);
    bush.transform.SetPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
    auto& renderer = bush.AddComponent<platform::MeshRenderer>();
    renderer.mesh = platform::MeshShape::Sphere;
    renderer.material = look;
  }
  world.EndBatch();
  render::SceneDrawList list;
  for (auto _ : state) {
    render::CollectScene(world, {0, 10, -10}, list);
    benchmark::DoNotOptimize(list.meshCount());
  }
}
BENCHMARK(BM_CollectScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
