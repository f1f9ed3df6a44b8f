/*
 * Plays the game without a window at a fixed sixtieth of a second per frame, however long the work
 * takes, and also prints a save as JSON. The script runner acts on the session before each frame,
 * and its exit code becomes the run's; 2 also stands for an unreadable script or broken content.
 */
#include "app/core/headless.h"

#include <fstream>
#include <iostream>

#include "app/core/game_session.h"
#include "app/core/open_store.h"
#include "app/core/script_runner.h"
#include "engine/save_dump.h"
#include "platform/log.h"

namespace app {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

}  // namespace

int RunHeadless(const CommandLine& options) {
  const std::string scriptName = options.script.value_or("-");
  std::ifstream file;
  if (scriptName != "-") {
    file.open(scriptName);
    if (!file) {
      std::cerr << "cannot read script " << scriptName << std::endl;
      return 2;
    }
  }
  std::istream& in = scriptName == "-" ? std::cin : file;
  ScriptRunner runner(
      [&in]() -> std::optional<std::string> {
        std::string line;
        if (!std::getline(in, line)) return std::nullopt;
        return line;
      },
      scriptName == "-" ? "stdin" : scriptName, std::cout, std::cerr);

  platform::Log::EchoTo(stderr);
  GameSession session({options.seed, options.width, options.height, true}, OpenStore(options.dataDir));
  if (std::string error; !session.Start(error)) {
    std::cerr << "sweepday: broken content: " << error << std::endl;
    return 2;
  }
  while (true) {
    runner.BeforeFrame(session);
    // Tested after the runner's turn, so a script that ends there, or a quit asked for by the
    // world, gets no further frame.
    if (runner.finished() || session.world().quitRequested) break;
    session.Frame(kHeadlessFrame);
  }
  session.Close();
  platform::Log::EchoTo(nullptr);
  return runner.exitCode();
}

int PrintSave(const CommandLine& options) {
  auto store = OpenStore(options.dataDir);
  std::cout << platform::DumpSaveAsJson(*store) << std::endl;
  return 0;
}

}  // namespace app
