// The game's sounds, all synthesised at start-up (no sound files), and the scene objects
// that hold them: the effects holder and the background music.
#pragma once

#include "platform/scene.h"

namespace content {

void RegisterSounds();
void BuildSoundHolder(platform::Scene& scene);
void BuildMusic(platform::Scene& scene);

}  // namespace content
