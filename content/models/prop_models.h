// The props that give each map its setting: trees, benches, lamps, stalls, boats, tents and the
// like, built from the renderer's shapes. Every prop that stands up blocks the cleaner; the flat
// ones (flower beds, tracks) are walked over.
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
};

// The kinds a map may name, in a stable order.
const std::vector<std::string>& PropKinds();

// Builds the prop under parent; the kind must be one of PropKinds().
void BuildProp(platform::GameObject& parent, const PlacedProp& prop);

}  // namespace content
