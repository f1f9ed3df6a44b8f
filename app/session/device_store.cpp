// The game session on a device: its save is the SQLite file of the data directory. Kept apart
// from game_session.cpp so the browser build, which has no SQLite, leaves it out.
#include "app/session/game_session.h"
#include "engine/data_dir.h"
#include "engine/memory_prefs.h"
#include "engine/shown_text.h"
#include "engine/sqlite_prefs.h"
#include "platform/log.h"

namespace app {
// A running copy of the game already holding the save refuses the start; any other failure
// to open it falls back to memory (with a log line), so the game still plays.
GameSession::OpenedStore GameSession::OpenDeviceStore(const std::string& dataDir) {
  OpenedStore opened;
  const std::string saveFile = platform::SaveFilePath(dataDir.empty() ? platform::DefaultDataDir() : dataDir);
  platform::SqlitePrefs::OpenFailure failure = platform::SqlitePrefs::OpenFailure::None;
  if ((opened.store = platform::SqlitePrefs::Open(saveFile, failure))) {
    opened.saveFile = saveFile;
    return opened;
  }
  if (failure == platform::SqlitePrefs::OpenFailure::InUse) {
    opened.refusal = "the save file " + platform::ShownText(saveFile) +
                     " is in use by another running copy of the game; close that one first";
  } else {
    platform::Log::Write("Progress will not be kept: no save file could be opened at " + platform::ShownText(saveFile) +
                         "; playing from memory");
  }
  opened.store = std::make_unique<platform::MemoryPrefs>();
  return opened;
}

GameSession::GameSession(const SessionSettings& settings) : GameSession(settings, OpenDeviceStore(settings.dataDir)) {}

GameSession::GameSession(const SessionSettings& settings, OpenedStore opened)
    : GameSession(settings, std::move(opened.store)) {
  saveFile_ = std::move(opened.saveFile);
  // A save held by another copy comes before broken content: that one is the player's to fix.
  if (!opened.refusal.empty()) startError_ = std::move(opened.refusal);
}

}  // namespace app
