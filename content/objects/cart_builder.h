// The map's unloading places: the cart zone with its garbage cart, path and dump, and the
// optional dust box.
#pragma once

#include "content/readers/game_data.h"
#include "platform/scene.h"

namespace content {

// The cart stands at its first waypoint facing the second; the zone is a trigger beside it.
void BuildCart(platform::GameObject& map, const CartData& cart);
void BuildDustBox(platform::GameObject& map, const platform::Vec3& position);

}  // namespace content
