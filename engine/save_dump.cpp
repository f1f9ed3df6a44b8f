#include "engine/save_dump.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json FloatJson(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return static_cast<double>(value);
}

Json Entry(const PrefsValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return {{"type", "int"}, {"value", *i}};
  if (const auto* f = std::get_if<float>(&value)) return {{"type", "float"}, {"value", FloatJson(*f)}};
  return {{"type", "string"}, {"value", std::get<std::string>(value)}};
}

}  // namespace

std::string DumpSaveAsJson(const PrefsBackend& backend) {
  Json out = Json::object();
  for (const auto& [key, value] : backend.All()) out[key] = Entry(value);
  // A string that is not valid UTF-8 must not abort the dump of everything else.
  return out.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
