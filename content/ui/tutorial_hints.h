// The tutorial: a marker and a banner for each step, the highlight that moves onto the power
// buy button, and the arrow at the player's feet.
#pragma once

#include <vector>

#include "platform/scene.h"

namespace content {

// hintPositions: where each step's marker stands (step 4's is unused: it rides the button).
void BuildTutorial(platform::Scene& scene, const std::vector<platform::Vec3>& hintPositions);

}  // namespace content
