// The sandbox scene: a few plain objects that exercise the engine and the headless
// runner without the game: a player that walks with the joystick and keeps its place.
#pragma once

namespace content {

void RegisterSandboxScene();

}  // namespace content
