/*
 * Exercises the static preference functions against an in-memory backend. The fixture attaches its
 * own backend before each test and detaches it afterwards, because PrefsStore is shared by the
 * whole process and the backend dies with the fixture. The cases cover typed reads, key handling
 * and use with no backend at all.
 */
#include "platform/prefs_store.h"

#include <gtest/gtest.h>

#include "engine/memory_prefs.h"

namespace platform {
namespace {

class PrefsStoreTest : public testing::Test {
protected:
  void SetUp() override { PrefsStore::Attach(&prefs); }
  void TearDown() override { PrefsStore::Attach(nullptr); }

  // A variant holds one type at a time, so exactly one of the three setters runs.
  static void Set(const std::string& key, const PrefsValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) PrefsStore::SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) PrefsStore::SetFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) PrefsStore::SetString(key, *s);
  }

  MemoryPrefs prefs;
};

TEST_F(PrefsStoreTest, EachGetterSeesOnlyItsOwnType) {
  struct Case {
    const char* name;
    // Applied in order to one key, so the last entry decides what the getters see.
    std::vector<PrefsValue> writes;
    std::int32_t asInt;
    float asFloat;
    std::string asString;
  };
  const Case cases[] = {
      {"absent", {}, 0, 0.0f, ""},
      {"int", {std::int32_t{-7}}, -7, 0.0f, ""},
      {"float", {2.5f}, 0, 2.5f, ""},
      {"numeric string is not a number", {std::string("3")}, 0, 0.0f, "3"},
      {"last write replaces the type", {std::int32_t{4}, 1.5f, std::string("x")}, 0, 0.0f, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left, since the "absent" case and the type checks rely on a
    // fresh key.
    PrefsStore::DeleteKey("key");
    for (const PrefsValue& value : c.writes) Set("key", value);
    EXPECT_EQ(PrefsStore::GetInt("key"), c.asInt);
    EXPECT_EQ(PrefsStore::GetFloat("key"), c.asFloat);
    EXPECT_EQ(PrefsStore::GetString("key"), c.asString);
  }
}

TEST_F(PrefsStoreTest, HasKeyAndDelete) {
  EXPECT_FALSE(PrefsStore::HasKey("pumpIndex"));
  PrefsStore::SetInt("pumpIndex", 0);
  // A stored zero counts as present, which GetInt alone cannot show because it also returns 0 for
  // an absent key.
  EXPECT_TRUE(PrefsStore::HasKey("pumpIndex"));
  // Keys are case-sensitive.
  EXPECT_FALSE(PrefsStore::HasKey("PumpIndex"));

  PrefsStore::SetString("bushhadclean", "3/0/12/");
  PrefsStore::DeleteKey("bushhadclean");
  EXPECT_FALSE(PrefsStore::HasKey("bushhadclean"));
  EXPECT_EQ(PrefsStore::GetString("bushhadclean"), "");
  // Deleting an absent key must do nothing and leave the other entries alone.
  PrefsStore::DeleteKey("bushhadclean");
  EXPECT_TRUE(PrefsStore::HasKey("pumpIndex"));
}

// Uses no fixture, since that would attach a backend.
TEST(PrefsStoreDeathTest, UseWithoutBackendStopsWithClearMessage) {
  PrefsStore::Attach(nullptr);
  EXPECT_DEATH_IF_SUPPORTED(PrefsStore::GetInt("money"), "before a backend was attached");
}

}  // namespace
}  // namespace platform
