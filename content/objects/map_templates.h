// The map templates "Map0" to "Map9": ground, placed bushes and scattered bush groups, the
// cart zone with its cart, the setting around it, the optional dust box, the money spawner and the day settings.
#pragma once

#include "content/readers/game_data.h"
#include "platform/scene.h"

namespace content {

platform::Template MapTemplate(int index, const MapData& map, const BushData& bushes, const ThemeData& theme);
void RegisterMapTemplates(const GameData& data);

}  // namespace content
