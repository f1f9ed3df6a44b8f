// ScreenShape: how the screen's shape compares with the 1280 x 720 design size, as the layout
// helpers measure it: b / a with a = base width / screen width and b = base height / screen
// height. 1 for any 16:9 landscape screen, above 1 for wider screens, below for narrower ones.
#pragma once

#include <optional>

#include "platform/time.h"

namespace helpers {

// Empty while the screen has no size yet (a window not shown), so nothing is scaled to zero.
inline std::optional<float> AspectRatio(float baseWidth, float baseHeight) {
  const int width = platform::Screen::Width();
  const int height = platform::Screen::Height();
  if (width <= 0 || height <= 0 || baseWidth <= 0 || baseHeight <= 0) return std::nullopt;
  const float a = baseWidth / static_cast<float>(width);
  const float b = baseHeight / static_cast<float>(height);
  return b / a;
}

}  // namespace helpers
