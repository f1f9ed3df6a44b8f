/*
 * Chooses where progress is kept: in the SQLite file if it opens, otherwise in memory.
 */
#include "app/core/open_store.h"

#include "engine/data_dir.h"
#include "engine/memory_prefs.h"
#include "engine/sqlite_prefs.h"
#include "platform/log.h"

namespace app {

std::unique_ptr<platform::PrefsBackend> OpenStore(const std::string& dataDir) {
  const std::string saveFile = platform::SaveFilePath(dataDir.empty() ? platform::DefaultDataDir() : dataDir);
  if (auto store = platform::SqlitePrefs::Open(saveFile)) return store;
  platform::Log::Write("Progress will not be kept: no save file could be opened at " + saveFile);
  // Callers get a store either way; only the log line tells them that this one will not last.
  return std::make_unique<platform::MemoryPrefs>();
}

}  // namespace app
