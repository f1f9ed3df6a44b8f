#include "app/web/web_store.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace app {
namespace {

using Json = nlohmann::json;

std::optional<platform::PrefsValue> FromJson(const Json& type, const Json& value) {
  if (type == "i" && value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
      return platform::PrefsValue(std::in_place_type<std::int32_t>, static_cast<std::int32_t>(n));
    return std::nullopt;
  }
  // JSON has no infinities or NaN; they travel as text, as the save dump writes them.
  if (type == "f" && value.is_number())
    return platform::PrefsValue(std::in_place_type<float>, static_cast<float>(value.get<double>()));
  if (type == "f" && value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    const float inf = std::numeric_limits<float>::infinity();
    if (text == "inf") return platform::PrefsValue(std::in_place_type<float>, inf);
    if (text == "-inf") return platform::PrefsValue(std::in_place_type<float>, -inf);
    if (text == "nan") return platform::PrefsValue(std::in_place_type<float>, std::numeric_limits<float>::quiet_NaN());
    return std::nullopt;
  }
  if (type == "s" && value.is_string()) return platform::PrefsValue(value.get<std::string>());
  return std::nullopt;
}

Json ToJson(const std::string& key, const platform::PrefsValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return Json::array({key, "i", *i});
  if (const auto* s = std::get_if<std::string>(&value)) return Json::array({key, "s", *s});
  const float f = std::get<float>(value);
  if (std::isnan(f)) return Json::array({key, "f", "nan"});
  if (std::isinf(f)) return Json::array({key, "f", f > 0 ? "inf" : "-inf"});
  return Json::array({key, "f", f});
}

}  // namespace

WebStore::WebStore(const std::string& entriesJson, bool hasDatabase) : hasDatabase_(hasDatabase) {
  // Read as a view, the one JSON reader the content also uses: a second would be downloaded too.
  const Json entries = Json::parse(std::string_view(entriesJson), nullptr, false);
  if (!entries.is_array()) {
    if (!entriesJson.empty()) platform::Log::Write("The browser save could not be read; starting afresh");
    return;
  }
  for (const Json& entry : entries) {
    if (!entry.is_array() || entry.size() != 3 || !entry[0].is_string()) {
      platform::Log::Write("Skipped a stored entry that is not a key, a type and a value");
      continue;
    }
    const std::string key = entry[0].get<std::string>();
    if (auto value = FromJson(entry[1], entry[2]))
      values_.insert_or_assign(key, std::move(*value));
    else
      platform::Log::Write("Skipped the stored value of \"" + key + "\": not a value of its type");
  }
}

std::optional<platform::PrefsValue> WebStore::Read(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void WebStore::Write(const std::string& key, const platform::PrefsValue& value) {
  values_.insert_or_assign(key, value);
  pending_.insert_or_assign(key, value);
}

void WebStore::Delete(const std::string& key) {
  values_.erase(key);
  pending_.insert_or_assign(key, std::nullopt);
}

std::vector<std::pair<std::string, platform::PrefsValue>> WebStore::All() const {
  return {values_.begin(), values_.end()};
}

std::string WebStore::PendingChanges() const {
  if (pending_.empty()) return {};
  Json changes = Json::array();
  for (const auto& [key, value] : pending_) changes.push_back(value ? ToJson(key, *value) : Json::array({key}));
  return changes.dump();
}

}  // namespace app
