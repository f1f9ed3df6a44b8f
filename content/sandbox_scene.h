// The sandbox scene: a few plain objects that exercise the engine without the game.
#pragma once

namespace content {

void RegisterSandboxScene();

}  // namespace content
