// GameState: the JSON description of a running game printed by the script command `state`.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace app {

nlohmann::json GameState(platform::World& world);

}  // namespace app
