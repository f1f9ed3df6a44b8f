// The state line as the earlier builder made it, to compare the game's own against.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace reference_state {

nlohmann::json ReferenceGameState(platform::World& world);

}  // namespace reference_state
