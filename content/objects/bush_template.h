// The bush template: a garbage patch of one kind, with its trigger-detected collider, its
// shaking animation and the dark look it shows while too strong. The seed picks the pile's look,
// the map index what its garbage is made of.
#pragma once

#include <cstdint>
#include <string>

#include "content/readers/game_data.h"
#include "platform/scene.h"

namespace content {

platform::Template BushTemplate(const std::string& kindName, const BushData& bushes, std::uint32_t seed = 0,
                                int mapIndex = 0);

}  // namespace content
