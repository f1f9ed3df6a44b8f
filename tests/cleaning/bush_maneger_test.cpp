/*
 * Checks how the stored record of cleaned bushes is parsed, matched against the bushes of a
 * starting map, counted and extended. The record is text with ids split by slashes; a bush gets
 * its id from the order of starting, from 0. Most tests write the saved values first, then make
 * bushes and step the world, because matching happens as the bushes start. Cleaning afterwards
 * must update the record, the count and the mass in the store at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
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

// Parsing keeps repeated and negative ids, as in 5/5/9 and -1; those are dealt with later, when
// the map starts. A piece must be a whole number in full, so 2.5 and 1e3 are dropped rather than
// cut to 2 and 1, while a plus sign or spaces around the digits are accepted.
TEST_P(BushManegerRecordTest, GivesTheIdsSortedAndSkipsPiecesThatAreNotNumbers) {
  EXPECT_EQ(BushManeger::ParseRecord(GetParam().record), GetParam().ids) << GetParam().record;
}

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
    // The record goes in through the world's constructor, before any bush is made, since the
    // bushes consult it during the first step.
    w.emplace([&] { PrefsStore::SetString(keys::bushhadclean, record); });
    std::vector<GameObject*> bushes;
    for (int i = 0; i < count; ++i) bushes.push_back(&w->MakeBush({static_cast<float>(i) * 3, 0, 10}));
    w->h.Step();
    return bushes;
  }
  std::optional<testing_support::CleaningWorld> w;
};

TEST_F(BushManegerTest, BushesInTheRecordSwitchThemselvesOffAsTheyStart) {
  const auto bushes = StartMap("3/0/12/", 14);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(bushes[i]->activeSelf(), i != 0 && i != 3 && i != 12) << "bush " << i;
  EXPECT_EQ(w->bushes().sumbush, 14);
  // Ids 0, 3 and 12 all belong to the 14 bushes, so each is taken off the list and none is left
  // over.
  EXPECT_TRUE(w->bushes().intNumbers.empty());
}

// Matching only ever looks at the smallest id left, so a repeated or negative id, which no
// starting bush takes away, would hold back every id behind it.
TEST_F(BushManegerTest, ARepeatedOrNegativeIdHoldsNothingBack) {
  // Sorted, the record is -3, 5, 5, 9, 40. Bushes 5 and 9 must go off despite the -3 and the
  // second 5 ahead of them; 40 remains because the ids of this map end at 11.
  const auto bushes = StartMap("5/-3/5/9/40/", 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(bushes[i]->activeSelf(), i != 5 && i != 9) << "bush " << i;
  EXPECT_EQ(w->bushes().intNumbers, (std::vector<int>{40}));
}

struct CountCase {
  const char* name;
  std::function<void()> stored;
  int cleaned;         // as the bookkeeper counts once the map's 12 bushes have started
  std::string logged;  // the whole line; none when the stored count agrees
};

class BushCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(BushCountTest, FollowsTheBushesOfTheMapInTheRecord) {
  testing_support::CleaningWorld w(GetParam().stored);
  for (int i = 0; i < 12; ++i) w.MakeBush({static_cast<float>(i) * 3, 0, 10});
  w.h.Step(3);
  EXPECT_EQ(w.bushes().totalbushhadclean, GetParam().cleaned);
  if (GetParam().logged.empty()) {
    // With an agreeing count no log line may even mention the key.
    for (const std::string& line : platform::Log::Lines()) EXPECT_EQ(line.find("totalbushhadclean"), std::string::npos);
  } else {
    EXPECT_TRUE(w.h.Logged(GetParam().logged)) << GetParam().logged;
  }

  // Id 11 is the last bush of the map and is in none of the records. The stored count must
  // continue from the corrected one: a stored 1000000 with one valid id becomes 1, then 2.
  w.bushes().CleanBush(1, 11);
  EXPECT_EQ(PrefsStore::GetInt(keys::totalbushhadclean), GetParam().cleaned + 1);
}

void Store(int count, const std::string& record) {
  PrefsStore::SetInt(keys::totalbushhadclean, count);
  PrefsStore::SetString(keys::bushhadclean, record);
}

// The record outweighs the stored count. With 12 bushes the valid ids are 0 to 11, so 2/12/900
// counts as 1; a count stored as text reads as 0 and is corrected to 2.
INSTANTIATE_TEST_SUITE_P(
    Counts, BushCountTest,
    ::testing::Values(
        CountCase{"Agreeing", [] { Store(3, "3/0/7/"); }, 3, ""},
        CountCase{"Negative", [] { Store(-5, "3/0/"); }, 2,
                  "Saved value totalbushhadclean = -5 does not match the 2 bushes of this map in bushhadclean; "
                  "the game counts 2"},
        CountCase{"Huge", [] { Store(1000000, "1/"); }, 1,
                  "Saved value totalbushhadclean = 1000000 does not match the 1 bushes of this map in bushhadclean; "
                  "the game counts 1"},
        CountCase{"OfAnotherType",
                  [] {
                    PrefsStore::SetString(keys::totalbushhadclean, "2");
                    PrefsStore::SetString(keys::bushhadclean, "4/5/");
                  },
                  2,
                  "Saved value totalbushhadclean = 0 does not match the 2 bushes of this map in bushhadclean; "
                  "the game counts 2"},
        CountCase{"IdsBeyondTheMap", [] { Store(4, "2/12/900/"); }, 1,
                  "Saved value totalbushhadclean = 4 does not match the 1 bushes of this map in bushhadclean; "
                  "the game counts 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BushManegerTest, EachCleaningIsStoredAtOnceInCleaningOrder) {
  w.emplace([] {
    PrefsStore::SetInt(keys::totalmassbush, 100);
    PrefsStore::SetInt(keys::totalbushhadclean, 1);
    PrefsStore::SetString(keys::bushhadclean, "7/");
  });
  w->MakeBush({0, 0, 10});
  w->h.Step();
  // The ids come in as floats but must be stored without decimals, appended in this order and not
  // sorted. Three cleanings of mass 4 raise 100 to 112.
  for (float id : {3.0f, 0.0f, 12.0f}) w->bushes().CleanBush(4, id);

  // The record's 7 is no bush of this map of one: it is kept, but not counted.
  EXPECT_EQ(PrefsStore::GetString(keys::bushhadclean), "7/3/0/12/");
  EXPECT_EQ(PrefsStore::GetInt(keys::totalbushhadclean), 3);
  EXPECT_EQ(PrefsStore::GetInt(keys::totalmassbush), 112);
}

}  // namespace
