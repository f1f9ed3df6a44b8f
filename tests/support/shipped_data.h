// The shipped content data, read once, for fixtures built from the game's own builders.
#pragma once

#include "content/readers/game_data.h"

namespace testing_support {

inline const content::GameData& ShippedData() {
  static const content::GameData data = content::LoadGameData();
  return data;
}

}  // namespace testing_support
