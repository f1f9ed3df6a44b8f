// The game's sounds, all synthesised (no sound files): the effects at start-up, the music as it plays, and the scene
// objects that hold them: the effects holder and the background music.
#pragma once

#include "platform/scene.h"

namespace content {

// The music's source plays under the effects, which play at full volume.
inline constexpr float kMusicVolume = 0.5f;

void RegisterSounds();
void BuildSoundHolder(platform::Scene& scene);
void BuildMusic(platform::Scene& scene);

}  // namespace content
