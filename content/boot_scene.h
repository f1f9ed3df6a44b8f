// The boot scene "Boot": the Loading object with its background and loading bar.
#pragma once

#include "content/game_data.h"

namespace content {

inline constexpr const char* kBootScene = "Boot";
void RegisterBootScene();

}  // namespace content
