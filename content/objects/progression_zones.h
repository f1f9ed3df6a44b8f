// The map's upgrade and boost zones: pads on the ground with a ring and an icon, visible from
// the start; the boost pad glows while it offers the day's boost and opens when first entered.
#pragma once

#include "platform/scene.h"

namespace content {

void BuildUpgradeZone(platform::GameObject& map, const platform::Vec3& position);
void BuildBoostZone(platform::GameObject& map, const platform::Vec3& position);

}  // namespace content
