// sweepday: the game's program. See README for the modes and options.
#include <iostream>
#include <string>
#include <vector>

#include "app/session/command_line.h"
#include "app/session/headless.h"
#include "app/session/window_module.h"

// Bad arguments end with exit code 2 before a mode starts; otherwise the chosen mode's result is
// the exit code.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "sweepday: " << parsed.error << "\n" << app::Usage();
    return 2;
  }
  // The order settles conflicts: printSave wins over headless, and the window is what remains.
  if (parsed.options.printSave) return app::PrintSave(parsed.options);
  if (parsed.options.headless) return app::RunHeadless(parsed.options);
  return app::RunWindowModule(parsed.options);
}
