// Fuzz target: the command line and the script language. The input's first line is split
// on spaces into program options; the rest is a script, played against the game as the
// headless runner plays it, for a bounded number of frames. Options and lines must be
// accepted or refused with a message, and the game must stay sound: no crash, no sanitizer
// report, no player position that is not a number.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/script_file.h"
#include "app/script/script_runner.h"
#include "app/script/stream_lines.h"
#include "app/session/command_line.h"
#include "app/session/game_session.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace {

// The loading bar and about six seconds of play: enough for every command to act.
constexpr int kFrameBudget = 600;

// The run's data directory, removed when the fuzzer ends normally.
struct DataDirectory {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("sweepday-fuzz-script-" + std::to_string(::getpid()));
  ~DataDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& DataDir() {
  static const DataDirectory dir;
  return dir.path;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::Clear();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const app::ParseResult options = app::ParseCommandLine(Words(input.substr(0, newline)));
  if (!options.error.empty() || newline == std::string::npos) return 0;

  // Every input starts from a fresh save, so a crash replays from the input alone.
  std::filesystem::remove_all(DataDir());
  std::istringstream script(input.substr(newline + 1));
  std::ostringstream out;
  std::ostringstream err;
  app::ScriptRunner runner([&script] { return app::ReadScriptLine(script); }, "fuzz", app::LinesTo(out),
                           app::LinesTo(err));
  app::GameSession session(
      {DataDir().string(), options.options.seed, options.options.width, options.options.height, true});
  if (std::string error; !session.Start(error)) std::abort();
  for (int frame = 0; frame < kFrameBudget; ++frame) {
    runner.BeforeFrame(session);
    if (runner.finished() || session.world().quitRequested) break;
    session.Frame(1.0 / 60.0);
  }
  if (platform::GameObject* player = platform::SceneManager::FindWithTag("Player")) {
    const auto at = player->transform.position();
    if (!std::isfinite(at.x) || !std::isfinite(at.z)) std::abort();
  }
  session.Close();
  return 0;
}
