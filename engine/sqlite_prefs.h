// SqlitePrefs: the on-device save store, one SQLite file. Reads come from a copy of the save
// held in memory; writes change that copy at once and are gathered until Commit, which the
// game session calls at the end of every frame, so each frame's changes reach the file
// together in one transaction and a crash leaves the save as it was after some whole frame.
#pragma once

#include <map>
#include <memory>

#include "platform/prefs_store.h"

namespace platform {

class SqlitePrefs final : public PrefsBackend {
public:
  enum class OpenFailure {
    None,
    // Another running copy of the game holds the save: playing too would lose writes.
    InUse,
    // No store could be opened (directory not writable, permissions, I/O): the reason is logged.
    Unavailable,
  };

  // Opens the store at `path`, creating it (0600) and its missing parent directories (0700).
  // A file that is not a usable save of this game (not a database, an unsupported file-format
  // header, another schema, failing its integrity check, a -wal or -shm that is not a file)
  // is logged, kept as `<path>.corrupt-N` with the first free N (its -wal and -shm files
  // alongside), and replaced by a fresh empty store. A problem that leaves the file intact
  // but out of reach (permissions, locks, I/O) is logged with its cause and the file is left
  // untouched. A lock on `<path>.lock` is held while the store is open. Returns nullptr, with
  // the reason in `failure`, when no store can be opened.
  static std::unique_ptr<SqlitePrefs> Open(const std::string& path, OpenFailure& failure);
  static std::unique_ptr<SqlitePrefs> Open(const std::string& path);

  // Every key of the save at `path`, for inspecting it: opened read-only, nothing created,
  // moved or repaired. False, with the reason in `error`, when there is no usable save.
  static bool ReadAll(const std::string& path, std::vector<std::pair<std::string, PrefsValue>>& entries,
                      std::string& error);

  // The open database, its prepared statements and the save lock; only Open can make one.
  struct Connection;
  SqlitePrefs(std::string path, std::unique_ptr<Connection> connection);
  // Commits what is still pending.
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  std::optional<PrefsValue> Read(const std::string& key) const override;
  void Write(const std::string& key, const PrefsValue& value) override;
  void Delete(const std::string& key) override;
  std::vector<std::pair<std::string, PrefsValue>> All() const override;
  // Writes the pending changes in one transaction. A failure (disk full, I/O error) is logged
  // once with its reason, the changes stay pending for the next commit and reads still see them.
  bool Commit() override;

private:
  std::string path;
  std::unique_ptr<Connection> connection;
  std::map<std::string, PrefsValue, std::less<>> values;
  // Changes since the last commit: a value, or nothing for a deleted key.
  std::map<std::string, std::optional<PrefsValue>, std::less<>> pending;
  bool failing = false;
};

}  // namespace platform
