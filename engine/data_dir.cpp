/*
 * Builds the data directory and save file paths from environment variables, treating an unset
 * variable like an empty one, without creating the directory or checking that it exists.
 */
#include "engine/data_dir.h"

#include <cstdlib>

namespace platform {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string DefaultDataDir() {
  const std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/sweepday";
  const std::string home = Env("HOME");
  if (!home.empty()) return home + "/.local/share/sweepday";
  return "./sweepday-data";
}

std::string SaveFilePath(const std::string& dataDir) { return dataDir + "/progress.db"; }

}  // namespace platform
