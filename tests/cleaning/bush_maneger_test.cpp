/*
 * Follows the stored record of cleaned bushes, ids that each end in a slash, from parsing to its
 * use at start-up and the additions that cleaning makes. The store is filled through the function
 * given to CleaningWorld, because the components read it as they start. Bushes get their ids from
 * the order in which they start, counting from 0, and these are matched against the record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/SavedKeys.h"
#include "platform/prefs_store.h"
#include "tests/cleaning/cleaning_world.h"

using platform::GameObject;
using platform::PrefsStore;

namespace {

struct RecordCase {
  const char* name;
  const char* record;
  std::vector<int> ids;
};

class BushManegerRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(BushManegerRecordTest, GivesTheIdsSortedAndSkipsPiecesThatAreNotNumbers) {
  EXPECT_EQ(BushManeger::ParseRecord(GetParam().record), GetParam().ids) << GetParam().record;
}

// Repeated ids are kept. Of "x/4//2.5/1e3/-1/" only 4 and -1 are whole numbers, and 99999999999 is
// dropped because it does not fit an int. A plus sign or spaces around a number are accepted, but
// "+-5" is not.
INSTANTIATE_TEST_SUITE_P(Records, BushManegerRecordTest,
                         ::testing::Values(RecordCase{"Unsorted", "3/0/12/", {0, 3, 12}},
                                           RecordCase{"Repeated", "5/5/9/", {5, 5, 9}}, RecordCase{"Empty", "", {}},
                                           RecordCase{"OnlyASeparator", "/", {}},
                                           RecordCase{"NoTrailingSeparator", "7", {7}},
                                           RecordCase{"NotWholeNumbers", "x/4//2.5/1e3/-1/", {-1, 4}},
                                           RecordCase{"OutOfRange", "99999999999/6/", {6}},
                                           RecordCase{"SignsAndSpaces", "+-5/+8/ 2 /", {2, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

class BushManegerTest : public ::testing::Test {
protected:
  // A map of `count` bushes, started in order, over the given stored record.
  std::vector<GameObject*> StartMap(const std::string& record, int count) {
    w.emplace([&] { PrefsStore::SetString(keys::bushhadclean, record); });
    std::vector<GameObject*> bushes;
    for (int i = 0; i < count; ++i) bushes.push_back(&w->MakeBush({static_cast<float>(i) * 3, 0, 10}));
    // The bushes start in this frame, so their ids and the matching exist only after it.
    w->h.Step();
    return bushes;
  }
  std::optional<testing_support::CleaningWorld> w;
};

TEST_F(BushManegerTest, BushesInTheRecordSwitchThemselvesOffAsTheyStart) {
  const auto bushes = StartMap("3/0/12/", 14);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(bushes[i]->activeSelf(), i != 0 && i != 3 && i != 12) << "bush " << i;
  // Bushes that switched themselves off are still counted. The list of ids is empty because each
  // match removed its id.
  EXPECT_EQ(w->bushes().sumbush, 14);
  EXPECT_TRUE(w->bushes().intNumbers.empty());
}

// Matching only ever looks at the smallest id left, so an unmatched duplicate blocks the rest.
TEST_F(BushManegerTest, AnIdThatNoBushMatchesBlocksTheOnesBehindIt) {
  // Bush 5 uses up the first 5 and the second 5 moves to the front. No later bush has that id, so
  // bush 9 stays on and {5, 9} is left.
  const auto bushes = StartMap("5/5/9/", 12);
  EXPECT_FALSE(bushes[5]->activeSelf());
  EXPECT_TRUE(bushes[9]->activeSelf());
  EXPECT_EQ(w->bushes().intNumbers, (std::vector<int>{5, 9}));
}

TEST_F(BushManegerTest, EachCleaningIsStoredAtOnceInCleaningOrder) {
  w.emplace([] {
    PrefsStore::SetInt(keys::totalmassbush, 100);
    PrefsStore::SetInt(keys::totalbushhadclean, 2);
    PrefsStore::SetString(keys::bushhadclean, "7/");
  });
  // Each call adds a mass of 4, so 100 becomes 112, and the count goes from 2 to 5, continuing
  // from its own key and not from the single id in the record. The ids are floats but are written
  // without decimals.
  for (float id : {3.0f, 0.0f, 12.0f}) w->bushes().CleanBush(4, id);

  EXPECT_EQ(PrefsStore::GetString(keys::bushhadclean), "7/3/0/12/");
  EXPECT_EQ(PrefsStore::GetInt(keys::totalbushhadclean), 5);
  EXPECT_EQ(PrefsStore::GetInt(keys::totalmassbush), 112);
}

}  // namespace
