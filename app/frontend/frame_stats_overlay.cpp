#include "app/frontend/frame_stats_overlay.h"

#include <algorithm>
#include <cstdio>

namespace app {
namespace {

constexpr double kWindowSeconds = 1.0;

}  // namespace

void FrameStatsOverlay::Record(double frameSeconds, const render::FrameStats& stats) {
  frames_.push_back(frameSeconds);
  sum_ += frameSeconds;
  while (frames_.size() > 1 && sum_ - frames_.front() >= kWindowSeconds) {
    sum_ -= frames_.front();
    frames_.pop_front();
  }
  last_ = stats;
}

double FrameStatsOverlay::meanFrameSeconds() const { return frames_.empty() ? 0 : sum_ / static_cast<double>(frames_.size()); }

void FrameStatsOverlay::Paint(render::UiDrawList& out, int width, int height) const {
  if (!shown_) return;
  const float unit = static_cast<float>(std::min(width, height)) / 720.0f;
  char line[128];
  std::snprintf(line, sizeof line, "%.2f ms  %d draw calls  %zu meshes", meanFrameSeconds() * 1000.0, last_.drawCalls,
                last_.meshes);
  const platform::Rect box{{0, 0}, {560 * unit, 44 * unit}};
  out.AddRect(box, {0, 0, 0, 0.6f});
  out.AddText(line, {26 * unit, {1, 1, 0.6f, 1}, platform::Text::Alignment::MiddleCenter}, box);
}

}  // namespace app
