// Paces the window's frames where the buffer swap does not wait for the display.
// Deadlines follow a fixed schedule (each is the previous one plus the frame time), so a sleep
// that overruns by a little is made up by the next frame instead of slowing every frame: the
// game keeps 60 frames a second even though every sleep wakes a bit late. After a stall of more
// than a frame (a hitch, the window in the background) the schedule starts again from now
// instead of rushing through frames to catch up.
#pragma once

#include <chrono>

namespace app {

class FrameSchedule {
public:
  using Clock = std::chrono::steady_clock;

  // Where to sleep until before the next frame, given the time the current frame's work ended.
  // A target of 0 or less means no limit: the answer is `now`.
  Clock::time_point Next(Clock::time_point now, int targetFrameRate);

private:
  Clock::time_point deadline_;
  bool scheduled_ = false;
};

}  // namespace app
