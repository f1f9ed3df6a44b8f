// Gathering a frame's draw list on the CPU: the renderer's own cost per object, without a GPU.
//  - BM_CollectScene: a fresh walk of a flat scene of N meshes.
//  - BM_SceneWalkStaticBushes: the renderer's kept walk on the largest map as the camera sees
//    it, with N bushes of the game's own template lying outside the map; an idle game frame runs
//    untimed between two walks. `ratioTo0` compares with none.
//  - BM_SceneWalkStaticBushesInView: the same with the N still bushes on a close grid in front
//    of the player, where the camera and the sun's box see many of them: what still objects in
//    view cost each frame. CPU time of the walk's thread (the machine is shared).
#include <benchmark/benchmark.h>

#include <time.h>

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
    const int row = i / 100;
    bush.transform.SetPosition({static_cast<float>(i % 100), 0, static_cast<float>(row)});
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

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Walks the largest map with extra still bushes from corner, spacing apart; secondsWithout is
// the same benchmark's figure without them, for the ratio.
void WalkWithStaticBushes(benchmark::State& state, const platform::Vec3* corner, float spacing,
                          double& secondsWithout) {
  bench::LargestMapSession rig;
  if (!rig.started()) {
    state.SkipWithError(rig.error().c_str());
    return;
  }
  const int extra = static_cast<int>(state.range(0));
  platform::World& world = rig.session().world();
  if (corner)
    bench::AddStaticBushes(world, extra, *corner, spacing);
  else
    bench::AddStaticBushes(world, extra);
  render::SceneWalk walk;
  render::SceneDrawList list;
  double spent = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rig.session().Frame(bench::kFrame);
    const platform::Camera& camera = world.cameras().Output();
    const auto views = render::SceneRenderer::Views(camera, 1280, 720);
    state.ResumeTiming();
    const double start = ThreadSeconds();
    walk.Collect(world, camera.position, std::nullopt, views, list);
    spent += ThreadSeconds() - start;
    benchmark::DoNotOptimize(list.meshCount());
  }
  const double seconds = spent / static_cast<double>(state.iterations());
  if (extra == 0) secondsWithout = seconds;
  if (secondsWithout > 0) state.counters["ratioTo0"] = seconds / secondsWithout;
  state.counters["cpuMicroseconds"] = seconds * 1e6;
  state.counters["meshes"] = static_cast<double>(list.meshCount());
}

void BM_SceneWalkStaticBushes(benchmark::State& state) {
  static double secondsWithout = 0;
  WalkWithStaticBushes(state, nullptr, 0, secondsWithout);
}
BENCHMARK(BM_SceneWalkStaticBushes)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_SceneWalkStaticBushesInView(benchmark::State& state) {
  static double secondsWithout = 0;
  // A 42-unit square over the map's middle, where the camera looks at the start.
  const platform::Vec3 corner(-21, 0, -21);
  WalkWithStaticBushes(state, &corner, 0.6f, secondsWithout);
}
BENCHMARK(BM_SceneWalkStaticBushesInView)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
