// The state line's fields for spending and guidance: the upgrade and boost zones and panels,
// the tutorial and the settings window.
#pragma once

#include "app/state/game_state.h"

namespace app {

void AddProgression(const StateSources& from, JsonOut& out);

}  // namespace app
