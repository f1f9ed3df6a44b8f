// The game scene's user interface: the HUD counters and day label, the full indicator, the
// wallet with its money target, and the UI manager with the day panels and money dialog.
#pragma once

#include "content/readers/game_data.h"
#include "platform/scene.h"

namespace content {

// The full indicator, hidden, on a canvas.
void BuildFull(platform::GameObject& canvas, const EquipmentData& equipment);
// Call after the player exists: the money target follows it.
void BuildHud(platform::Scene& scene, const EquipmentData& equipment);

}  // namespace content
