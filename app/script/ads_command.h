// The script command `ads`: sets what the simulated network's coming rewarded videos do.
//   ads watch        loads fill and videos play to the end, earning the reward
//   ads close        loads fill and each video is closed before its reward
//   ads unavailable  the loaded video is withdrawn and loads fail, until watch or close
//   ads failload N   the next N rewarded-video loads fail (0 to 1000)
#pragma once

#include <string>
#include <vector>

#include "engine/simulated_ad_network.h"

namespace app {

struct AdsCommand {
  enum class Outcome { Watch, Close, Unavailable, FailLoad };
  Outcome outcome = Outcome::Watch;
  int loads = 0;  // for FailLoad
};

// words: the whole line, "ads" first. Returns the error, or "" with `out` set.
std::string ParseAdsCommand(const std::vector<std::string>& words, AdsCommand& out);
void ApplyAdsCommand(const AdsCommand& command, platform::SimulatedAdNetwork& network);

}  // namespace app
