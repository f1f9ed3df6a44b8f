// MemoryPrefs: a save store that lives only in memory, for tests and for running
// when no save file can be opened.
#pragma once

#include <map>

#include "platform/prefs_store.h"

namespace platform {

class MemoryPrefs final : public PrefsBackend {
public:
  std::optional<PrefsValue> Read(const std::string& key) const override;
  void Write(const std::string& key, const PrefsValue& value) override;
  void Delete(const std::string& key) override;
  std::vector<std::pair<std::string, PrefsValue>> All() const override;

private:
  std::map<std::string, PrefsValue, std::less<>> values;
};

}  // namespace platform
