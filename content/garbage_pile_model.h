// The look of a garbage pile: a dirty patch of the pile's kind with a heap of bags, boxes,
// bottles, cans and paper on it, more, bigger and darker the stronger the pile, and a tyre on
// the strongest. The seed varies the heap so that no two piles look alike.
#pragma once

#include <cstdint>
#include <vector>

#include "content/game_data.h"
#include "platform/rendering.h"
#include "platform/scene.h"

namespace content {

struct GarbagePile {
  platform::MeshRenderer* patch;
  std::vector<platform::MeshRenderer*> pieces;
};

// Builds the pile under holder, standing on the holder's origin.
GarbagePile BuildGarbagePile(platform::GameObject& holder, const BushKind& kind, std::uint32_t seed);

}  // namespace content
