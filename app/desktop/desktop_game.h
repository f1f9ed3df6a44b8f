// The game in a window: real-time frames through the game session, drawn by the renderer,
// with mouse, touch and keyboard input, sound, the ad overlay and the F3 frame-time overlay.
// A script drives it as it drives the headless game; a screenshot can end the run.
#pragma once

#include "app/session/command_line.h"

namespace app {

// 0 after a normal close (or the script's exit code); 1 when the window cannot open or a
// screenshot fails; 2 for a bad script.
int RunDesktop(const CommandLine& options);

}  // namespace app
