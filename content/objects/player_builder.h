// The cleaner the player steers in the game scene: its body, character controller, animations
// and the Player component.
#pragma once

#include "content/readers/game_data.h"
#include "platform/scene.h"

namespace content {

platform::GameObject& BuildPlayer(platform::Scene& scene, const GameSettings& game,
                                  platform::Transform* parent = nullptr);

}  // namespace content
