// The props that give each map its setting: trees, benches, lamps, stalls, boats, tents and the
// like, built from the renderer's shapes. A solid prop blocks the player; the others are
// decoration the player walks through.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace content {

struct PlacedProp {
  std::string kind;
  platform::Vec3 position;
  float turn;  // degrees about the vertical axis
  bool solid;
};

// The kinds a map may name, in a stable order.
const std::vector<std::string>& PropKinds();

// Builds the prop under parent; the kind must be one of PropKinds().
void BuildProp(platform::GameObject& parent, const PlacedProp& prop);

}  // namespace content
