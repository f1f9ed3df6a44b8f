// The save in the browser: IndexedDB, read whole into memory before the game starts (by the
// page, which also holds the lock that keeps a second tab out), with the writes of each frame
// sent in one transaction at its end, so a killed browser keeps every frame it committed.
//
// Stored values are outside input: one that is not an int, float or string of the right
// shape is skipped with a log line naming its key.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs_store.h"

namespace app {

class WebStore final : public platform::PrefsBackend {
public:
  // The entries as the page read them: a JSON array of [key, type, value] with type "i",
  // "f" or "s". Without a database every write stays in memory.
  WebStore(const std::string& entriesJson, bool hasDatabase);

  std::optional<platform::PrefsValue> Read(const std::string& key) const override;
  void Write(const std::string& key, const platform::PrefsValue& value) override;
  void Delete(const std::string& key) override;
  std::vector<std::pair<std::string, platform::PrefsValue>> All() const override;
  bool Commit() override;

  // The changes since the last commit as the page's commit takes them: a JSON array of
  // [key, type, value], or [key] for a deletion; empty when nothing is pending.
  std::string PendingChanges() const;

private:
  std::map<std::string, platform::PrefsValue, std::less<>> values_;
  // Changed keys since the last commit; no value for a deletion.
  std::map<std::string, std::optional<platform::PrefsValue>, std::less<>> pending_;
  bool hasDatabase_;
};

// The store the page opened (see index.html), and in `message` what the player should know:
// empty, or that progress will not be kept.
std::unique_ptr<platform::PrefsBackend> OpenWebStore(std::string& message);

}  // namespace app
