// The glint of a pickup: the look turns slowly about its own axis and, once a turn, a small
// white sparkle flashes on it, all keyed to the game's time.
#pragma once

#include "platform/scene.h"

namespace content {

// look is the object that turns; the sparkle sits at sparkleAt in its box. phase (0 to 1) sets
// where in the turn this one starts, so that pickups side by side do not flash together.
void AddGlint(platform::GameObject& look, const platform::Vec3& sparkleAt, float sparkleSize, float turnSeconds,
              float phase);

}  // namespace content
