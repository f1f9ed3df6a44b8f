// The two windowless modes of sweepday: the scripted headless game and the save dump.
#pragma once

#include "app/session/command_line.h"

namespace app {

// Runs the game without a window at 60 frames per second of game time, as fast as the
// machine allows, driven by the script (standard input when none is named).
int RunHeadless(const CommandLine& options);
// Prints every stored key with its type and value as JSON, reading the save only; 1 with a
// message when there is no save or it cannot be read.
int PrintSave(const CommandLine& options);

}  // namespace app
