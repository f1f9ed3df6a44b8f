// The rectangles of what the UI shows, for tools and tests that check the layout: every shown
// control, text and image of the game's canvases and the ad's card and close control, in
// screen pixels (origin top-left, y down).
#pragma once

#include <string>
#include <vector>

#include "app/frontend/ad_overlay.h"
#include "engine/ui_system.h"

namespace app {

struct UiRect {
  std::string name;
  // "control" (takes taps), "text" or "image".
  std::string kind;
  // The canvas it is drawn on and the piece of that canvas it belongs to (the canvas's child
  // above it), "Ad" for the ad's card.
  std::string canvas;
  std::string piece;
  platform::Rect box;
  // Texts: the glyphs' pixel height.
  float fontPixels = 0;
  // Controls: a tap on its middle would press it now.
  bool reachable = false;
};

std::vector<UiRect> ShownUiRects(const platform::UiSystem& ui, const AdOverlay& ad, int width, int height);

}  // namespace app
