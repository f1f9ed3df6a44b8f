// The window front end (SDL2, OpenGL ES, SDL audio, the renderer) lives in a module beside the
// sweepday program and is loaded only when a window opens, so the headless game and the save
// dump start without loading the window, sound and GL libraries.
#pragma once

#include "app/session/command_line.h"

namespace app {

// The module's one entry point: it plays the game in a window and returns the exit code.
extern "C" using WindowEntryPoint = int(const CommandLine* options);
inline constexpr char kWindowEntryPointName[] = "sweepday_run_window";

// Loads the module from the program's own directory and runs it; 1 with a message naming the
// module when it cannot be loaded.
int RunWindowModule(const CommandLine& options);

}  // namespace app
