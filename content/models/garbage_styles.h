// What the garbage of each map is made of: the colours of its bags, bottles and cans, its
// paper and boxes, and the litter only that map has (cups at the festival, logs at the camp
// site), so the piles of one map differ from the next. Keyed by map index.
#pragma once

#include <array>

#include "platform/color.h"

namespace content {

enum class PieceKind { Bag, Bottle, Can, Box, Paper, Cup, Ball, Log, Crate, Hubcap, Tyre };

struct GarbageStyle {
  std::array<platform::Color, 3> bags;
  std::array<platform::Color, 3> bottles;
  std::array<platform::Color, 3> cans;
  platform::Color box;
  platform::Color paper;
  // The map's own litter and how often a piece is one of it (0 to 1).
  PieceKind special;
  std::array<platform::Color, 2> specialColors;
  float specialShare;
};

// Any index is taken: the table repeats past its end, and a negative one reads as 0.
const GarbageStyle& GarbageStyleOf(int mapIndex);

}  // namespace content
