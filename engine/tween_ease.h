// Easing curves: progress in [0, 1] mapped through the standard (Penner) formulas.
#pragma once

#include "platform/tween.h"

namespace platform {

// t is clamped to [0, 1]; the result is 0 at 0 and 1 at 1, and may leave [0, 1] in between
// for the Back curves.
float ApplyEase(Ease ease, float t);

}  // namespace platform
