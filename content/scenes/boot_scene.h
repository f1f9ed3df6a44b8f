// The boot scene "Boot": the Loading object with its background and loading bar, the ad
// service and the attribution start-up.
#pragma once

#include "content/readers/game_data.h"

namespace content {

inline constexpr const char* kBootScene = "Boot";
void RegisterBootScene(const ServiceSettings& services);

}  // namespace content
