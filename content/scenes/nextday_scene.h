// The interlude scene "NextDay" and its stage templates "NextDay/Stage{n}".
#pragma once

#include "content/readers/game_data.h"

namespace content {

void RegisterNextDayScene(const GameData& data);

}  // namespace content
