// The map's screws: each a small bolt with its "Screw" trigger, and the bookkeeper that
// knows how many the map holds.
#pragma once

#include <vector>

#include "content/readers/game_data.h"
#include "platform/scene.h"

namespace content {

void BuildScrews(platform::GameObject& map, const std::vector<PlacedScrew>& screws);

}  // namespace content
