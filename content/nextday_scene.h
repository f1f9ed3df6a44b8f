// The interlude scene "NextDay" and its stage templates "NextDay/Stage{n}".
#pragma once

#include "content/game_data.h"

namespace content {

void RegisterNextDayScene(const GameData& data);

}  // namespace content
