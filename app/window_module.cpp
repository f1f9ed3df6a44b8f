// The window module's entry point, loaded by sweepday when it opens a window.
#include "app/session/window_module.h"
#include "app/desktop/desktop_game.h"

extern "C" __attribute__((visibility("default"))) int sweepday_run_window(const app::CommandLine* options) {
  return app::RunDesktop(*options);
}
