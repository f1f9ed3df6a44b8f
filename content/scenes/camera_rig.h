// The game camera: a rig carrying camerafix and the presentation views, with the virtual
// camera that follows the player as its child.
#pragma once

#include "content/readers/game_data.h"
#include "platform/scene.h"

namespace content {

void BuildCameraRig(platform::Scene& scene, const GameSettings& game);
// Keeps the game camera's view on a map's ground of groundSize across (centred on the origin),
// so an upright screen never shows the void past the fences. Without a camera rig, nothing.
void KeepCameraOnGround(platform::Scene& scene, float groundSize);

}  // namespace content
