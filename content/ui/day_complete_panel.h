// The day-complete panel: the first section of the results card. It plays the fanfare, the
// card's glow and its own pop, and its control moves the player on to the next-day panel.
#pragma once

#include "platform/animation.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace content {

// Built switched off on canvas; nextDay is what its control switches on, day the card's copy of
// the day label and rays the card's glow.
platform::GameObject& BuildDayCompletePanel(platform::GameObject& canvas, platform::GameObject& nextDay,
                                            platform::Text& day, platform::Animator& rays);

}  // namespace content
