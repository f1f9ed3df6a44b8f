/*
 * Writes values of each type to an in-memory store, dumps it as JSON text and parses that text
 * back to check the order, types and values of its members.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/memory_prefs.h"
#include "engine/save_dump.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

TEST(SaveDumpTest, EmptyStoreIsEmptyObject) { EXPECT_EQ(Json::parse(DumpSaveAsJson(MemoryPrefs())), Json::object()); }

TEST(SaveDumpTest, OneTypedMemberPerKeyInKeyOrder) {
  MemoryPrefs prefs;
  prefs.Write("money", std::int32_t{-250});
  prefs.Write("mass", 0.1f);
  prefs.Write("bushhadclean", std::string("3/0/12/"));
  // JSON has no number for infinity, so the value is expected as the string "inf".
  prefs.Write("boostArea", std::numeric_limits<float>::infinity());

  const Json dump = Json::parse(DumpSaveAsJson(prefs));

  std::vector<std::string> keys;
  // An ordered_json object keeps its members as they stand in the text, so this sees the dump's
  // own order.
  for (const auto& [key, member] : dump.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"boostArea", "bushhadclean", "mass", "money"}));
  EXPECT_EQ(dump["money"], Json({{"type", "int"}, {"value", -250}}));
  EXPECT_EQ(dump["bushhadclean"], Json({{"type", "string"}, {"value", "3/0/12/"}}));
  EXPECT_EQ(dump["boostArea"], Json({{"type", "float"}, {"value", "inf"}}));
  EXPECT_EQ(dump["mass"]["type"], "float");
  const auto mass = static_cast<float>(dump["mass"]["value"].get<double>());
  // Compared exactly: the digits written must lead back to the same float.
  EXPECT_EQ(mass, 0.1f);
}

}  // namespace
}  // namespace platform
