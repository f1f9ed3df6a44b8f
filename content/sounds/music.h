// The background music: a tune composed from a seed when the game starts, four minutes before
// it comes round again, and played from its score as it is heard (no samples held).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace content {

inline constexpr float kMusicSeconds = 240;
// Every note starts on a step of an eighth note at 96 beats a minute.
inline constexpr double kMusicStep = 0.3125;
inline constexpr std::uint32_t kMusicSeed = 22;

// The notes of kMusicSeconds of music; the same seed always gives the same tune.
std::vector<platform::ScoreNote> ComposeMusic(std::uint32_t seed);

}  // namespace content
