// CommandLine: the options of the sweepday program, parsed with clear errors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  bool printSave = false;
  std::string dataDir;  // empty: the user's data directory
  std::uint64_t seed = 1;
  std::optional<std::string> script;  // "-" reads standard input
  bool autoplay = false;
  int days = 0;  // days the autopilot plays; 0 plays on until the game is closed
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::optional<std::string> screenshot;
  double screenshotAfter = 3.0;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the arguments were good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace app
