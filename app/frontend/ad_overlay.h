// The simulated network's video on screen: a cover over the whole game with the seconds left
// and a close control. Closing before the countdown ends gives no reward; after it, closing
// collects the reward, then the video closes.
#pragma once

#include "engine/simulated_ad_network.h"
#include "platform/ui.h"
#include "render/ui_draw_list.h"

namespace app {

class AdOverlay {
public:
  explicit AdOverlay(platform::SimulatedAdNetwork& ads) : ads_(ads) {}

  bool showing() const { return ads_.IsShowingVideo(); }
  // A press at a screen point (pixels, origin top-left). While the video shows it takes every
  // press, and one on the close control closes the video.
  bool Press(platform::Vec2 screenPoint, int width, int height);
  void Paint(render::UiDrawList& out, int width, int height) const;

  // The close control in screen pixels (origin top-left, y down).
  static platform::Rect CloseControl(int width, int height);

private:
  platform::SimulatedAdNetwork& ads_;
};

}  // namespace app
