// The renderer's frame on the largest map in a 1280 x 720 window. It needs a display: run it
// under Xvfb (xvfb-run) to measure Mesa's software renderer, as docs/performance.md does.
//  - BM_RenderFrameLargestMap: as built, and with 5 000 plain meshes in view (what instancing buys);
//    wall time until the frame is drawn.
//  - BM_RenderFrameStaticBushes: as built, and with 5 000 bushes of the game's own template lying
//    outside the map, out of every view; an idle game frame runs untimed between two drawings. The
//    CPU time is the main thread's (the renderer's own work and the driver's vertex work on that
//    thread), `ratioTo0` compares with none.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/session/game_session.h"
#include "app/state/game_state.h"
#include "bench/largest_map_session.h"
#include "bench/window_and_renderer.h"
#include "engine/memory_prefs.h"
#include "platform/prefs_store.h"
#include "platform/rendering.h"
#include "render/renderer.h"
#include "render/ui_draw_list.h"
#include "saved/SavedKeys.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kLargestMap = 9;

// Extra bushes in the five garbage shapes on a grid over the middle of the map, to show what
// instancing buys.
void AddBushes(platform::World& world, int count) {
  using platform::MeshShape;
  const MeshShape shapes[] = {MeshShape::Sphere, MeshShape::Cube, MeshShape::Cone, MeshShape::Cylinder,
                              MeshShape::Disc};
  const auto look = platform::Material::Make("bench bush", {0.35f, 0.6f, 0.25f, 1});
  const float side = std::ceil(std::sqrt(static_cast<float>(count)));
  const float middle = std::floor(side / 2);
  int made = 0;
  for (float row = 0; made < count; ++row)
    for (float column = 0; column < side && made < count; ++column, ++made) {
      platform::GameObject& bush = world.activeScene().CreateObject("BenchBush");
      bush.transform.SetPosition({(column - middle) * 0.5f, 0.2f, (row - middle) * 0.5f});
      bush.transform.SetLocalScale(platform::Vec3(0.4f));
      auto& renderer = bush.AddComponent<platform::MeshRenderer>();
      renderer.mesh = shapes[made % 5];
      renderer.material = look;
    }
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_RenderFrameLargestMap(benchmark::State& state) {
  const bench::WindowAndRenderer drawing = bench::OpenWindowAndRenderer(state, kWidth, kHeight);
  if (!drawing) return;
  render::Renderer* renderer = drawing.renderer.get();
  std::string error;
  {
    app::GameSession session({"", 1, kWidth, kHeight, true}, std::make_unique<platform::MemoryPrefs>());
    platform::PrefsStore::SetInt(keys::daytotal, kLargestMap);
    if (!session.Start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    // Past the boot and the map's presentation, as a player sees it.
    for (int frame = 0; frame < 600; ++frame) session.Frame(1.0 / 60);
    AddBushes(session.world(), static_cast<int>(state.range(0)));

    const render::UiDrawList overlay(renderer->font());
    render::FrameStats stats;
    for (auto _ : state) {
      stats = renderer->Draw(session.world(), kWidth, kHeight, overlay);
      glFinish();
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["meshes"] = static_cast<double>(stats.meshes);
    state.counters["bushes"] = app::GameState(session.world())["bushes"]["total"].get<double>();
    session.Close();
  }
}
BENCHMARK(BM_RenderFrameLargestMap)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderFrameStaticBushes(benchmark::State& state) {
  static double cpuWithout = 0;
  const bench::WindowAndRenderer drawing = bench::OpenWindowAndRenderer(state, kWidth, kHeight);
  if (!drawing) return;
  bench::LargestMapSession rig(kWidth, kHeight);
  if (!rig.started()) {
    state.SkipWithError(rig.error().c_str());
    return;
  }
  const int extra = static_cast<int>(state.range(0));
  bench::AddStaticBushes(rig.session().world(), extra);
  const render::UiDrawList overlay(drawing.renderer->font());
  render::FrameStats stats;
  double cpu = 0;
  for (auto _ : state) {
    // A game frame between two drawings, as in play; only the drawing is timed.
    state.PauseTiming();
    rig.session().Frame(bench::kFrame);
    state.ResumeTiming();
    const double start = ThreadSeconds();
    stats = drawing.renderer->Draw(rig.session().world(), kWidth, kHeight, overlay);
    glFinish();
    cpu += ThreadSeconds() - start;
  }
  cpu /= static_cast<double>(state.iterations());
  if (extra == 0) cpuWithout = cpu;
  if (cpuWithout > 0) state.counters["ratioTo0"] = cpu / cpuWithout;
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["meshes"] = static_cast<double>(stats.meshes);
}
BENCHMARK(BM_RenderFrameStaticBushes)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
