// The day's part of the state line: screws, requests, panels, the client, the day's
// completion and the controls a tap would reach.
#pragma once

#include "app/state/game_state.h"

namespace app {

void AddDayState(const StateSources& from, JsonOut& out);

}  // namespace app
