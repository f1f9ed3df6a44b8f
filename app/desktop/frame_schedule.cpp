#include "app/desktop/frame_schedule.h"

namespace app {

FrameSchedule::Clock::time_point FrameSchedule::Next(Clock::time_point now, int targetFrameRate) {
  if (targetFrameRate <= 0) {
    scheduled_ = false;
    return now;
  }
  const auto period = std::chrono::round<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
  if (!scheduled_) {
    deadline_ = now;
    scheduled_ = true;
  }
  deadline_ += period;
  // More than a whole frame behind: drop the missed frames rather than run them back to back.
  if (deadline_ + period < now) deadline_ = now;
  return deadline_;
}

}  // namespace app
