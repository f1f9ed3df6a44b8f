// The renderer's frame on the largest map, in a 1280 x 720 window. It needs a display: run it
// under Xvfb (xvfb-run) to measure Mesa's software renderer, as docs/performance.md does.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/core/game_session.h"
#include "app/core/game_state.h"
#include "app/desktop/desktop_window.h"
#include "flow/SavedKeys.h"
#include "platform/prefs_store.h"
#include "render/renderer.h"
#include "render/ui_draw_list.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kLargestMap = 9;

void BM_RenderFrameLargestMap(benchmark::State& state) {
  std::string error;
  auto window = app::DesktopWindow::Open({kWidth, kHeight, false}, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  auto renderer = render::Renderer::Create(render::kDefaultFontPath, error);
  if (!renderer) {
    state.SkipWithError(("no renderer: " + error).c_str());
    return;
  }
  const auto dataDir = std::filesystem::temp_directory_path() / ("sweepday-render-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  {
    app::GameSession session({dataDir.string(), 1, kWidth, kHeight, true});
    platform::PrefsStore::SetInt(keys::daytotal, kLargestMap);
    if (!session.Start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    // Past the boot and the map's presentation, as a player sees it.
    for (int frame = 0; frame < 600; ++frame) session.Frame(1.0 / 60);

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
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_RenderFrameLargestMap)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
