/*
 * Keeps saved values in an ordered map: a missing key reads as nullopt, writing an existing key
 * replaces its value, and All returns copies in key order.
 */
#include "engine/memory_prefs.h"

namespace platform {

std::optional<PrefsValue> MemoryPrefs::Read(const std::string& key) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void MemoryPrefs::Write(const std::string& key, const PrefsValue& value) { values.insert_or_assign(key, value); }

void MemoryPrefs::Delete(const std::string& key) { values.erase(key); }

std::vector<std::pair<std::string, PrefsValue>> MemoryPrefs::All() const { return {values.begin(), values.end()}; }

}  // namespace platform
