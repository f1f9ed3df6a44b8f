// The day-complete panel: title, the day's label, turning rays behind, the fanfare, and the
// control that moves on to the next-day panel.
#pragma once

#include "platform/scene.h"

namespace content {

// Built switched off on canvas; nextDay is what its control switches on.
platform::GameObject& BuildDayCompletePanel(platform::GameObject& canvas, platform::GameObject& nextDay);

}  // namespace content
