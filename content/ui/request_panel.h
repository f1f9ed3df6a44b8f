// The client's request panel: three rows (description, gauge, reward and its button, covers
// and check mark) on a card that slides up from below the screen.
#pragma once

#include "platform/scene.h"

namespace content {

void BuildRequestPanel(platform::Scene& scene);

}  // namespace content
