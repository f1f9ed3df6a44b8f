/*
 * Counts each vibration and passes it to vibrationOutput when one is set; Pulse first limits it to
 * 1 to 200 ms.
 */
#include "platform/haptics.h"

#include <algorithm>

#include "engine/world.h"

namespace platform {

void Haptics::Pulse(int milliseconds) { World::Current().Vibrate(std::clamp(milliseconds, 1, 200)); }

void World::Vibrate(int milliseconds) {
  ++vibrations_;
  if (vibrationOutput) vibrationOutput(milliseconds);
}

}  // namespace platform
