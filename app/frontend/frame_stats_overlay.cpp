/*
 * Keeps a sliding window of frame times and writes their mean and the latest draw counts as one
 * line. Record does not look at shown_, so the window is already filled when the overlay is
 * switched on.
 */
#include "app/frontend/frame_stats_overlay.h"

#include <algorithm>
#include <string>

#include "platform/number_text.h"

namespace app {
namespace {

constexpr double kWindowSeconds = 1.0;

}  // namespace

void FrameStatsOverlay::Record(double frameSeconds, const render::FrameStats& stats) {
  frames_.push_back(frameSeconds);
  sum_ += frameSeconds;
  // Drops the oldest frame only if the rest still cover a second: with frames of 0.4 s, the fourth
  // makes 1.6 and one goes, leaving 1.2.
  while (frames_.size() > 1 && sum_ - frames_.front() >= kWindowSeconds) {
    sum_ -= frames_.front();
    frames_.pop_front();
  }
  last_ = stats;
}

double FrameStatsOverlay::meanFrameSeconds() const {
  return frames_.empty() ? 0 : sum_ / static_cast<double>(frames_.size());
}

void FrameStatsOverlay::Paint(render::UiDrawList& out, int width, int height) const {
  if (!shown_) return;
  const float unit = static_cast<float>(std::min(width, height)) / 720.0f;
  const std::string line = platform::FixedText(meanFrameSeconds() * 1000.0, 2) + " ms  " +
                           std::to_string(last_.drawCalls) + " draw calls  " + std::to_string(last_.meshes) + " meshes";
  const platform::Rect box{{0, 0}, {560 * unit, 44 * unit}};
  out.AddRect(box, {0, 0, 0, 0.6f});
  out.AddText(line, {26 * unit, {1, 1, 0.6f, 1}, platform::Text::Alignment::MiddleCenter}, box);
}

}  // namespace app
