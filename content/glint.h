// The glint of a pickup: once a period a small white sparkle flashes on it and, if it turns,
// the look turns once about its own axis meanwhile, all keyed to the game's time.
#pragma once

#include "platform/scene.h"

namespace content {

enum class GlintMotion { Still, Turning };

// look is the object that turns; the sparkle sits at sparkleAt in its box. phase (0 to 1) sets
// where in the period this one starts, so that pickups side by side do not flash together. A
// still glint moves the look only while it flashes, which keeps the frame's work for the many
// pickups lying about small.
void AddGlint(platform::GameObject& look, const platform::Vec3& sparkleAt, float sparkleSize, float periodSeconds,
              float phase, GlintMotion motion);

}  // namespace content
