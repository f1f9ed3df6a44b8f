// A map's setting, kept apart from its gameplay: the props that stand along its fence, the flat
// patches on its ground, and the world around it (the ground outside, water on some sides and
// bands of houses, trees and hills), all placed relative to the map's size so that a map may
// grow without its setting spilling onto the routes.
#pragma once

#include <string>
#include <vector>

#include "content/readers/content_file.h"
#include "platform/color.h"

namespace content {

enum class FenceSide { North, South, East, West };

// A prop just inside the fence on one side; along runs from -1 (one corner) to 1 (the other).
struct EdgeProp {
  std::string kind;
  FenceSide side;
  float along;
  float turn;
};

// A flat prop anywhere on the ground, at u, v in -1 … 1 of the map's half size.
struct GroundPatch {
  std::string kind;
  float u;
  float v;
  float turn;
};

// Things of one kind every `spacing` units along each side, `distance` beyond the fence.
struct BeyondBand {
  std::string kind;
  float distance;
  float spacing;
  std::vector<platform::Color> colors;
};

struct ThemeData {
  std::string name;
  platform::Color surround;
  platform::Color water;
  std::vector<FenceSide> waterSides;
  std::vector<EdgeProp> edge;
  std::vector<GroundPatch> patches;
  std::vector<BeyondBand> beyond;
};

ThemeData ReadTheme(const ContentFile& file);

}  // namespace content
