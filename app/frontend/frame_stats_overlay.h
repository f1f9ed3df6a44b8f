// The F3 overlay: the mean frame time over the last second of frames and the draw calls and
// meshes of the last frame, in a corner over everything else.
#pragma once

#include <deque>

#include "render/renderer.h"
#include "render/ui_draw_list.h"

namespace app {

class FrameStatsOverlay {
public:
  void Toggle() { shown_ = !shown_; }
  bool shown() const { return shown_; }
  void Record(double frameSeconds, const render::FrameStats& stats);
  double meanFrameSeconds() const;
  void Paint(render::UiDrawList& out, int width, int height) const;

private:
  bool shown_ = false;
  std::deque<double> frames_;
  double sum_ = 0;
  render::FrameStats last_;
};

}  // namespace app
