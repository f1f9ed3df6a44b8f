// The game camera: a rig carrying camerafix and the presentation views, with the virtual
// camera that follows the player as its child.
#pragma once

#include "content/game_data.h"
#include "platform/scene.h"

namespace content {

void BuildCameraRig(platform::Scene& scene, const GameSettings& game);

}  // namespace content
