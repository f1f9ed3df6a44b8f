// The world beyond the fences: a wide ground of the setting's colour, water along some sides
// and bands of houses, trees and hills, placed from the map's size so that no view of the map
// looks into the void.
#pragma once

#include <cstdint>
#include <string>

#include "content/readers/theme_data.h"
#include "platform/scene.h"

namespace content {

bool IsBeyondKind(const std::string& kind);

// Builds "Beyond" under root around a square map of mapSize; seed varies sizes and colours.
void BuildWorldBeyond(platform::GameObject& root, float mapSize, const ThemeData& theme, std::uint32_t seed);

}  // namespace content
