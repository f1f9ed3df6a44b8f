// The low fence around a map's ground, so the cleaner cannot walk off the edge.
#pragma once

#include "platform/scene.h"

namespace content {

void BuildFence(platform::GameObject& root, float groundSize);

}  // namespace content
