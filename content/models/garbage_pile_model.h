// The look of a garbage pile: a dirty patch of the pile's kind with a heap of bags, boxes,
// bottles, cans, paper and the map's own litter on it, more, bigger and darker the stronger the
// pile, and a tyre on the strongest. The heap is two merged meshes, the heap itself ("Heap") and
// its loose top ("Loose"), each under a pivot of that name, shared by the piles of a kind on a
// map, so that hundreds of piles cost a few draws and the top can break away while the pile is
// drawn in.
#pragma once

#include <cstdint>
#include <vector>

#include "content/models/garbage_styles.h"
#include "content/models/merged_mesh.h"
#include "content/readers/game_data.h"
#include "platform/rendering.h"
#include "platform/scene.h"

namespace content {

struct PilePiece {
  PieceKind kind;
  // Where the piece lies on the pile; its size is a scale of the kind's own size.
  Placement at;
  platform::Color color;
  // True for the pieces on top that break away first.
  bool loose;
};

// Piles of one kind on one map come in this many heaps, turned each its own way.
inline constexpr std::uint32_t kPileVariants = 3;

// The pieces of a pile of this level (0 to 3) whose patch is radius across and patchHeight
// high, from the bottom of the heap to its top.
std::vector<PilePiece> PlanPile(int level, float radius, float patchHeight, const GarbageStyle& style,
                                std::uint32_t seed);

// The pieces merged into one mesh.
MergedMesh MergePieces(const std::vector<PilePiece>& pieces, bool loose);

struct GarbagePile {
  platform::MeshRenderer* patch;
  // The heap and its loose top.
  std::vector<platform::MeshRenderer*> pieces;
};

// Builds the pile under holder, standing on the holder's origin, in the look of the map.
GarbagePile BuildGarbagePile(platform::GameObject& holder, const BushKind& kind, std::uint32_t seed, int mapIndex = 0);

}  // namespace content
