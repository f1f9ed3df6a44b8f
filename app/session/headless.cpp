/*
 * Runs the game in a plain loop instead of a window, and separately prints a stored save as JSON.
 * For a run, one source of lines (a script file, standard input or the autoplayer) feeds a
 * ScriptRunner, which acts on the session before each fixed-length frame until it finishes or the
 * world asks to quit. A script that cannot be opened or a session that cannot start ends the run
 * with 2 before any frame.
 */
#include "app/session/headless.h"

#include <fstream>
#include <iostream>

#include "app/autoplay/autoplay.h"
#include "app/script/script_file.h"
#include "app/script/script_runner.h"
#include "app/script/stream_lines.h"
#include "app/session/game_session.h"
#include "engine/data_dir.h"
#include "engine/memory_prefs.h"
#include "engine/save_dump.h"
#include "engine/sqlite_prefs.h"
#include "platform/log.h"

namespace app {

int RunHeadless(const CommandLine& options) {
  const std::string scriptName = options.script.value_or("-");
  std::ifstream file;
  if (std::string error; !options.autoplay && scriptName != "-" && !OpenScriptFile(scriptName, file, error)) {
    std::cerr << error << std::endl;
    return 2;
  }
  std::istream& in = scriptName == "-" ? std::cin : file;

  platform::Log::EchoTo(stderr);
  GameSession session({options.dataDir, options.seed, options.width, options.height, true});
  Autoplay autoplay(session, options.days, std::cout, std::cerr);
  // Holds in by reference, so in and file must outlive the runner; they do, being declared before
  // it.
  ScriptRunner::LineSource source = [&in] { return ReadScriptLine(in); };
  if (options.autoplay) source = [&autoplay] { return autoplay.NextLine(); };
  ScriptRunner runner(std::move(source),
                      options.autoplay    ? "autoplay"
                      : scriptName == "-" ? "stdin"
                                          : scriptName,
                      LinesTo(std::cout), LinesTo(std::cerr));
  if (std::string error; !session.Start(error)) {
    std::cerr << "sweepday: " << error << std::endl;
    return 2;
  }
  while (true) {
    // The runner goes first and both stop conditions are tested before the frame, so a script that
    // ends at once runs no frame.
    runner.BeforeFrame(session);
    if (runner.finished() || session.world().quitRequested) break;
    session.Frame(kFixedFrameSeconds);
  }
  session.Close();
  platform::Log::EchoTo(nullptr);
  // A stuck autoplayer gives 1 whatever code the runner holds.
  return autoplay.stuck() ? 1 : runner.exitCode();
}

int PrintSave(const CommandLine& options) {
  const std::string saveFile =
      platform::SaveFilePath(options.dataDir.empty() ? platform::DefaultDataDir() : options.dataDir);
  std::vector<std::pair<std::string, platform::PrefsValue>> entries;
  if (std::string error; !platform::SqlitePrefs::ReadAll(saveFile, entries, error)) {
    std::cerr << "sweepday: " << error << std::endl;
    return 1;
  }
  platform::MemoryPrefs save;
  for (const auto& [key, value] : entries) save.Write(key, value);
  std::cout << platform::DumpSaveAsJson(save) << std::endl;
  return 0;
}

}  // namespace app
