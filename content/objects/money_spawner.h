// The map's money spawner: a coin machine whose throw point sits in its top. Coins are made
// children of the map itself (the throw point's grandparent), so they go with the map.
#pragma once

#include "platform/scene.h"

namespace content {

void BuildMoneySpawner(platform::GameObject& map, const platform::Vec3& position);

}  // namespace content
