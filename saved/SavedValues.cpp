/*
 * Reads numbers from the preferences store and clamps each to the caller's range, logging a value
 * that lies outside it. Int and Float hand back the corrected number without writing it to the
 * store, so the next read corrects it again, while the log check in Report keeps a single line.
 * Add and ReportCount work on numbers the caller already has.
 */
#include "saved/SavedValues.h"

#include <cmath>

#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/prefs_store.h"

namespace saved {
namespace {

// Once per key and value: a bad value read every step must not fill the log.
void Report(const std::string& key, const std::string& value, const std::string& range, const std::string& used) {
  const std::string line = "Saved value " + key + " = " + value + " is outside " + range + "; the game uses " + used;
  if (!platform::Log::Contains(line)) platform::Log::Write(line);
}

std::string Show(float value) { return platform::NumberText(static_cast<double>(value)); }

}  // namespace

std::int32_t Int(const std::string& key, std::int32_t lo, std::int32_t hi) {
  const std::int32_t value = platform::PrefsStore::GetInt(key);
  if (value >= lo && value <= hi) return value;
  const std::int32_t used = value < lo ? lo : hi;
  Report(key, std::to_string(value), std::to_string(lo) + ".." + std::to_string(hi), std::to_string(used));
  return used;
}

float Float(const std::string& key, float lo, float hi) {
  const float value = platform::PrefsStore::GetFloat(key);
  if (value >= lo && value <= hi) return value;
  // NaN fails both comparisons above and is not below lo either, so without its own test it would
  // be returned as hi.
  const float used = std::isnan(value) || value < lo ? lo : hi;
  Report(key, Show(value), Show(lo) + ".." + Show(hi), Show(used));
  return used;
}

std::int32_t Add(std::int32_t a, std::int32_t b) {
  // Summed in 64 bits because int overflow is undefined: 2147483647 + 1 becomes 2147483648 here
  // and comes back as kIntMax.
  const std::int64_t sum = std::int64_t(a) + b;
  if (sum > kIntMax) return kIntMax;
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

void ReportCount(const std::string& countKey, std::int32_t stored, std::int32_t recorded, const std::string& things,
                 const std::string& recordKey) {
  if (stored == recorded) return;
  platform::Log::Write("Saved value " + countKey + " = " + std::to_string(stored) + " does not match the " +
                       std::to_string(recorded) + " " + things + " of this map in " + recordKey + "; the game counts " +
                       std::to_string(recorded));
}

}  // namespace saved
