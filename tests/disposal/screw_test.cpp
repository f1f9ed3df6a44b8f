/*
 * Checks that screws taken on the map are recorded, stay gone after a restart and complete a
 * request. Each test boots a whole game and waits for the game day, because the screws are looked
 * up by name in the running scene. A pickup is made either by calling TakeScrew directly or by
 * moving the player onto a screw, and the results are read from the store and the managers.
 */
#include <gtest/gtest.h>

#include <string>

#include "disposal/Getscrew.h"
#include "disposal/Screw.h"
#include "disposal/ScrewManeger.h"
#include "flow/AssetManeger.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "progression/Request.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

using platform::PrefsStore;

namespace {

// Map 0 holds the screws 0, 1 and 2.
platform::GameObject& ScrewObject(int id) { return *platform::SceneManager::Find("Screw" + std::to_string(id)); }
// Skips the physics, so a test can choose the exact order of pickups.
void Take(int id) { ScrewObject(id).GetComponent<Screw>()->TakeScrew({0, 1, 0}); }

// A saved record of taken ids, each followed by a slash, and whether screws 0, 1 and 2 should
// still lie on the map after loading it.
struct StoredRecord {
  const char* record;
  bool lying[3];
};

class ScrewRecordTest : public ::testing::TestWithParam<StoredRecord> {};

TEST_P(ScrewRecordTest, ScrewsTakenEarlierTodayStayGone) {
  testing_support::BootedGame game([] { PrefsStore::SetString(keys::screwhadtake, GetParam().record); });
  ASSERT_TRUE(game.RunUntilGameDay());
  for (int id = 0; id < 3; ++id) EXPECT_EQ(ScrewObject(id).activeSelf(), GetParam().lying[id]) << "screw " << id;
}

// In "x/1//7/" just screw 1 disappears: the letter and the empty part must not be read as id 0,
// and 7 is no screw of this map.
INSTANTIATE_TEST_SUITE_P(Records, ScrewRecordTest,
                         ::testing::Values(StoredRecord{"", {true, true, true}},
                                           StoredRecord{"2/0/", {false, true, false}},
                                           StoredRecord{"x/1//7/", {true, false, true}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The record keeps the order of pickup, so taking 2, 0 and 1 gives "2/0/1/". The request is still
// open after two screws and is achieved when the count reaches sumscrew, which is 3.
TEST(ScrewTest, EachScrewIsBookedOnceAndTheLastOneAchievesRequestTwo) {
  testing_support::BootedGame game;
  ASSERT_TRUE(game.RunUntilGameDay());
  ASSERT_EQ(ScrewManeger::Maneger->sumscrew, 3);
  Take(2);
  Take(0);
  EXPECT_EQ(Request::RequestManager->isRequestChecked[1], 0);
  EXPECT_TRUE(Getscrew::getscrew->animator->enabled()) << "the indicator shows each pickup";
  Take(1);
  EXPECT_EQ(PrefsStore::GetString(keys::screwhadtake), "2/0/1/");
  EXPECT_EQ(PrefsStore::GetInt(keys::totalscrewhadtake), 3);
  EXPECT_EQ(AssetManeger::Maneger->screw, 3);
  EXPECT_EQ(PrefsStore::GetInt(keys::screw), 3);
  EXPECT_EQ(Request::RequestManager->isRequestChecked[1], 1);
  // The collider is off at once, although the object stays active while it flies, so the same
  // screw cannot be touched a second time.
  EXPECT_FALSE(ScrewObject(1).GetComponent<platform::Collider>()->enabled());

  // A count beyond the map's screws (a second copy of a map, say) achieves nothing more.
  Request::RequestManager->isRequestChecked[1] = 0;
  // The flag was cleared just above, so it would show if this fourth take, against a sumscrew of
  // 3, achieved the request again.
  ScrewManeger::Maneger->TakeScrew(9);
  EXPECT_EQ(Request::RequestManager->isRequestChecked[1], 0);

  game.h.RunFor(0.6);
  EXPECT_FALSE(ScrewObject(1).activeSelf()) << "gone once it has flown into the nozzle";
}

// Here the pickup comes from contact during the steps. The player stays on the spot for all three,
// yet the record holds the id once.
TEST(ScrewTest, TheVacuumTakesAScrewItReaches) {
  testing_support::BootedGame game;
  ASSERT_TRUE(game.RunUntilGameDay());
  platform::GameObject& screw = ScrewObject(0);
  platform::SceneManager::FindWithTag("Player")->transform.SetPosition(screw.transform.position());
  game.h.Step(3);
  EXPECT_FALSE(screw.GetComponent<platform::Collider>()->enabled());
  EXPECT_EQ(PrefsStore::GetString(keys::screwhadtake), "0/");
}

}  // namespace
