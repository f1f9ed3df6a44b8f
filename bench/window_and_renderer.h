// A window and a renderer for the benchmarks that draw; either missing skips the benchmark
// with the reason, so a machine without a display still runs the rest.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/desktop/desktop_window.h"
#include "render/renderer.h"

namespace bench {

struct WindowAndRenderer {
  std::unique_ptr<app::DesktopWindow> window;
  std::unique_ptr<render::Renderer> renderer;
  explicit operator bool() const { return window && renderer; }
};

inline WindowAndRenderer OpenWindowAndRenderer(benchmark::State& state, int width, int height) {
  std::string error;
  WindowAndRenderer opened;
  opened.window = app::DesktopWindow::Open({width, height, false}, error);
  if (!opened.window) {
    state.SkipWithError(("no window: " + error).c_str());
    return opened;
  }
  opened.renderer = render::Renderer::Create(error);
  if (!opened.renderer) state.SkipWithError(("no renderer: " + error).c_str());
  return opened;
}

}  // namespace bench
