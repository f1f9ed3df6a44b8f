// The day's part of the state line: screws, requests, panels, the client, the day's
// completion and the controls a tap would reach.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace app {

void AddDayState(platform::World& world, nlohmann::json& state);

}  // namespace app
