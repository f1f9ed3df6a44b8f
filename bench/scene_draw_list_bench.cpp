// Gathering a frame's draw list on the CPU: the renderer's own cost per object, without a GPU.
//  - BM_CollectScene: a fresh walk of a flat scene of N meshes.
//  - BM_SceneWalkStaticBushes: the renderer's kept walk on the largest map as the camera sees
//    it, with N bushes of the game's own template lying outside the map; an idle game frame runs
//    untimed between two walks. `ratioTo0` compares with none.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/largest_map_session.h"
#include "engine/world.h"
#include "platform/rendering.h"
#include "render/scene_draw_list.h"
#include "render/scene_renderer.h"
#include "render/scene_walk.h"

namespace {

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

void BM_SceneWalkStaticBushes(benchmark::State& state) {
  static double secondsWithout = 0;
  bench::LargestMapSession rig;
  if (!rig.started()) {
    state.SkipWithError(rig.error().c_str());
    return;
  }
  const int extra = static_cast<int>(state.range(0));
  bench::AddStaticBushes(rig.session().world(), extra);
  platform::World& world = rig.session().world();
  render::SceneWalk walk;
  render::SceneDrawList list;
  std::chrono::steady_clock::duration spent{};
  for (auto _ : state) {
    state.PauseTiming();
    rig.session().Frame(bench::kFrame);
    const platform::Camera& camera = world.cameras().Output();
    const auto views = render::SceneRenderer::Views(camera, 1280, 720);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    walk.Collect(world, camera.position, std::nullopt, views, list);
    spent += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(list.meshCount());
  }
  const double seconds = std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
  if (extra == 0) secondsWithout = seconds;
  if (secondsWithout > 0) state.counters["ratioTo0"] = seconds / secondsWithout;
  state.counters["meshes"] = static_cast<double>(list.meshCount());
}
BENCHMARK(BM_SceneWalkStaticBushes)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
