// Dresses a map in its setting: the theme's props along the fence and its flat patches on the
// ground, each left out where it would stand on the gameplay (a zone, the truck's way, a screw,
// a heap), and the world beyond the fences.
#pragma once

#include <cstdint>

#include "content/readers/game_data.h"
#include "content/readers/theme_data.h"
#include "platform/scene.h"

namespace content {

// How far inside the fence the edge props stand.
inline constexpr float kEdgeInset = 1.6f;

// Where an edge prop stands on a map of mapSize, just inside the fence, and its place just
// outside it, for when the gameplay leaves no room inside.
platform::Vec3 EdgePosition(const EdgeProp& prop, float mapSize);
platform::Vec3 OutsidePosition(const EdgeProp& prop, float mapSize);

// Flat things may lie under garbage; what stands up must leave the cleaner room to reach it.
enum class Garbage { KeepClear, MayLieOn };

// Whether a thing at `at` reaching `radius` keeps clear of every place the gameplay uses.
bool ClearOfPlay(const MapData& map, const platform::Vec3& at, float radius, Garbage garbage);

void BuildTheme(platform::GameObject& root, const MapData& map, const ThemeData& theme, std::uint32_t seed);

}  // namespace content
