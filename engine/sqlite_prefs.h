// SqlitePrefs: the on-device save store, one SQLite file in which every write is
// committed and synced before it returns, so progress survives a kill or power loss.
#pragma once

#include <memory>

#include "platform/prefs_store.h"

namespace platform {

class SqlitePrefs final : public PrefsBackend {
public:
  // Opens the store at `path`, creating it and its parent directories when missing.
  // A file that is not a valid store (not a database, another schema, failing its
  // integrity check, unreadable) is logged, kept as `<path>.corrupt-N` with the first
  // free N (its -wal and -shm files alongside), and replaced by a fresh empty store.
  // Returns nullptr, after logging why, when no store can be opened at all (e.g. the
  // directory is not writable); the app then runs on MemoryPrefs and progress is not kept.
  static std::unique_ptr<SqlitePrefs> Open(const std::string& path);

  // The open database and its prepared statements; only Open can make one.
  struct Connection;
  SqlitePrefs(std::string path, std::unique_ptr<Connection> connection);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  // A read or write that fails at run time (disk full, I/O error) is logged; a failed
  // read gives nothing and a failed write leaves the previous value in place.
  std::optional<PrefsValue> Read(const std::string& key) const override;
  void Write(const std::string& key, const PrefsValue& value) override;
  void Delete(const std::string& key) override;
  std::vector<std::pair<std::string, PrefsValue>> All() const override;

private:
  void LogFailure(const std::string& what) const;

  std::string path;
  std::unique_ptr<Connection> connection;
};

}  // namespace platform
