// The game scene "GameDay": the game manager that copies the map, the player with its
// equipment, the full indicator, the camera and the HUD canvas.
#pragma once

#include "content/readers/game_data.h"

namespace content {

void RegisterGameScene(const GameData& data);

}  // namespace content
