// The cleaner's body and its two animation states, shared by the game and interlude scenes.
#pragma once

#include <memory>

#include "content/game_data.h"
#include "platform/animation.h"
#include "platform/scene.h"

namespace content {

// Adds the body shapes under character and returns the controller with "human_idle" and "human_run".
std::shared_ptr<const platform::AnimatorController> BuildCharacter(platform::GameObject& character,
                                                                   const GameSettings& game);

}  // namespace content
