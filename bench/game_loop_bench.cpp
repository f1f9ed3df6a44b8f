// One frame of the game loop as the window runs it, on map 0 at a phone's pixel size in
// portrait (390 x 844 CSS pixels at 3x, as the browser benchmark's page): the game's frame and
// its drawing, either only handed to the GL driver (Arg 0, what the browser's frame cost counts)
// or waited for until drawn (Arg 1). It needs a display: run it under Xvfb, as
// docs/performance.md does.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/frontend/game_loop.h"
#include "bench/window_and_renderer.h"
#include "engine/memory_prefs.h"
#include "render/renderer.h"

namespace {

constexpr int kWidth = 1170;
constexpr int kHeight = 2532;

void BM_GameLoopFramePhone(benchmark::State& state) {
  const bench::WindowAndRenderer drawing = bench::OpenWindowAndRenderer(state, kWidth, kHeight);
  if (!drawing) return;
  render::Renderer* renderer = drawing.renderer.get();
  std::string error;
  app::GameLoop loop({"", 1, kWidth, kHeight, true}, std::make_unique<platform::MemoryPrefs>());
  loop.SetRenderer(renderer);
  loop.Resize(kWidth, kHeight);
  if (!loop.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Past the boot and the map's presentation, as a player sees it.
  for (int frame = 0; frame < 600; ++frame) loop.Frame(1.0 / 60);
  const bool waitForDrawing = state.range(0) == 1;
  for (auto _ : state) {
    loop.Frame(1.0 / 60);
    if (waitForDrawing)
      glFinish();
    else
      glFlush();
  }
  loop.Shutdown();
}
BENCHMARK(BM_GameLoopFramePhone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
