// The client: a figure standing on the map with its trigger volume, three information
// bubbles over its head and its "Client_sad" and "Client_fun" moods.
#pragma once

#include "content/readers/game_data.h"
#include "platform/scene.h"

namespace content {

void BuildClient(platform::GameObject& map, const ClientData& client);

}  // namespace content
