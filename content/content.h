// The game's content: every scene, map template and model, registered by name.
#pragma once

namespace content {

void RegisterContent();
// The scene the game starts in.
const char* FirstScene();

}  // namespace content
