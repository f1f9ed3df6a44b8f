// The upgrade panel: three rows (power, range, capacity), each with an icon, its price, a
// level bar of segments, a buy button and a video button; the cover over the used free power.
#pragma once

#include <array>

#include "platform/ui.h"

namespace content {

// barLengths: upgrades per tier of each row. Returns the panel's holder.
platform::GameObject& BuildUpgradePanel(platform::GameObject& canvas, const std::array<int, 3>& barLengths);

}  // namespace content
