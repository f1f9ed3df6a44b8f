#include "app/web/web_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/log.h"

namespace {

using platform::PrefsValue;

// What a browser's storage may hold after another version, another page of the same site or
// a hand edit: each entry stands or falls on its own.
TEST(WebStoreTest, StoredEntriesAreReadByTypeAndTheMalformedOnesSkipped) {
  const app::WebStore store(R"([
      ["money", "i", 250], ["mass", "f", 12.5], ["bushhadclean", "s", "3/0/"], ["boostArea", "f", "inf"],
      ["big", "i", 3000000000], ["half", "i", 1.5], ["word", "f", "many"], ["wrong", "s", 4],
      ["short", "i"], [5, "i", 5], "loose", ["kind", "x", 1]
    ])", true);
  EXPECT_EQ(store.Read("money"), PrefsValue(250));
  EXPECT_EQ(store.Read("mass"), PrefsValue(12.5f));
  EXPECT_EQ(store.Read("bushhadclean"), PrefsValue(std::string("3/0/")));
  EXPECT_TRUE(std::isinf(std::get<float>(*store.Read("boostArea"))));
  EXPECT_EQ(store.Read("big"), PrefsValue(2147483647)) << "beyond 32 bits, held at the limit";
  EXPECT_EQ(store.All().size(), 5u);
}

TEST(WebStoreTest, IntsBeyond32BitsStopAtTheLimits) {
  const app::WebStore store(R"([["low", "i", -4294967196], ["high", "i", 4294967396],
                                ["huge", "i", 18446744073709551615], ["edge", "i", -2147483648]])",
                            true);
  EXPECT_EQ(store.Read("low"), PrefsValue(-2147483647 - 1));
  EXPECT_EQ(store.Read("high"), PrefsValue(2147483647));
  EXPECT_EQ(store.Read("huge"), PrefsValue(2147483647));
  EXPECT_EQ(store.Read("edge"), PrefsValue(-2147483647 - 1));
  EXPECT_TRUE(
      platform::Log::Contains("Saved value high = 4294967396 is outside the 32-bit range; the game uses 2147483647"));
}

TEST(WebStoreTest, AnUnreadableSaveStartsEmpty) {
  for (const char* text : {"", "{\"money\": 1}", "[1, 2", "null"}) EXPECT_TRUE(app::WebStore(text, true).All().empty()) << text;
}

TEST(WebStoreTest, ReadsSeeWritesAtOnceAndTheCommitCarriesTheLastChangeOfEachKey) {
  app::WebStore store(R"([["money", "i", 1], ["mass", "f", 2]])", true);
  store.Write("money", 5);
  store.Write("money", 7);
  store.Delete("mass");
  store.Write("boostArea", -std::numeric_limits<float>::infinity());
  store.Write("day", std::string("DAY 2"));
  EXPECT_EQ(store.Read("money"), PrefsValue(7));
  EXPECT_FALSE(store.Read("mass"));
  EXPECT_EQ(store.PendingChanges(), R"([["boostArea","f","-inf"],["day","s","DAY 2"],["mass"],["money","i",7]])");

  // What the commit writes reads back the same.
  const app::WebStore reopened(R"([["boostArea","f","-inf"],["day","s","DAY 2"],["money","i",7]])", true);
  EXPECT_EQ(reopened.All(), store.All());
}

TEST(WebStoreTest, WithoutADatabaseTheGamePlaysFromMemory) {
  app::WebStore store("", false);
  store.Write("money", 3);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(store.PendingChanges(), "");
  EXPECT_EQ(store.Read("money"), PrefsValue(3));
}

}  // namespace
