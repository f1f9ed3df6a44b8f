// The boost panel (three boosts, each behind a video) and the HUD icon of the boost held.
#pragma once

#include "platform/scene.h"

namespace content {

void BuildBoostPanel(platform::Scene& scene);

}  // namespace content
