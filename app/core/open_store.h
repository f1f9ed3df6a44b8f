// The device's save store: the SQLite file of a data directory.
#pragma once

#include <memory>
#include <string>

#include "platform/prefs_store.h"

namespace app {

// Opens the save store of a data directory (the user's when empty), falling back to memory
// (with a log line) when no file can be used, so the game still plays.
std::unique_ptr<platform::PrefsBackend> OpenStore(const std::string& dataDir);

}  // namespace app
