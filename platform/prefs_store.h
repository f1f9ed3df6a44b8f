// PrefsStore: the persistent key-value store of saved progress. Each key holds one
// 32-bit int, 32-bit float or string; absent keys read as 0, 0.0 or "".
// A write is seen by every later read at once; the game session commits the writes of each
// frame together at its end, so the game itself has no save step.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using PrefsValue = std::variant<std::int32_t, float, std::string>;

// Where the values live: SQLite on a device, memory in tests.
class PrefsBackend {
public:
  virtual ~PrefsBackend() = default;
  virtual std::optional<PrefsValue> Read(const std::string& key) const = 0;
  virtual void Write(const std::string& key, const PrefsValue& value) = 0;
  virtual void Delete(const std::string& key) = 0;
  // Every key in key order; used by the save dump, never by the game.
  virtual std::vector<std::pair<std::string, PrefsValue>> All() const = 0;
  // Makes the writes since the last commit durable, all or none; false when they stay pending.
  // A store in memory has nothing to do.
  virtual bool Commit() { return true; }
};

// The game's view of the store. A read of a key that holds another type gives the default.
class PrefsStore {
public:
  static std::int32_t GetInt(const std::string& key);
  static float GetFloat(const std::string& key);
  static std::string GetString(const std::string& key);
  static void SetInt(const std::string& key, std::int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);

  // The backend in use; set by the app or a test, not owned here.
  static void Attach(PrefsBackend* backend);
  static PrefsBackend& Backend();
};

}  // namespace platform
