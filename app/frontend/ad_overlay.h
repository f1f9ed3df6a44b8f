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

  // The close control and the card in screen pixels (origin top-left, y down), sized as the
  // game's UI is: 660 units across an upright screen, 720 from top to bottom of a wide one.
  static platform::Rect CloseControl(int width, int height);
  static platform::Rect Card(int width, int height);

  // What it writes: the card's title, the countdown before and after the reward, the close mark.
  static constexpr const char* kTitle = "Advertisement";
  static constexpr const char* kCountdown = "Reward in ";
  static constexpr const char* kEarned = "Reward earned - close the video";
  static constexpr const char* kClose = "\xC3\x97";

private:
  platform::SimulatedAdNetwork& ads_;
};

}  // namespace app
