/*
 * Checks which map GameManager puts into the game scene and when. Loading holds the prefab for the
 * current index, and the scene copies it, at once if it is loaded or later if it is not. A stored
 * completed day instead keeps its own map on show while Loading moves ahead.
 */
#include <gtest/gtest.h>

#include "cleaning/BushManeger.h"
#include "flow/GameManager.h"
#include "flow/Loading.h"
#include "platform/prefs_store.h"
#include "presentation/UIManeger.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

using platform::PrefsStore;

namespace {

// Looks the manager up on each call, so it follows a scene change. The game scene must be running,
// since Maneger is dereferenced.
platform::Ref<platform::GameObject>& map() { return GameManager::Maneger->day; }

TEST(GameManagerTest, TheGameSceneCopiesTheLoadedMap) {
  testing_support::BootedGame game([] { PrefsStore::SetInt(keys::daytotal, 4); });
  ASSERT_TRUE(game.RunUntilGameDay());
  ASSERT_TRUE(map());
  EXPECT_EQ(map()->name, "Map4");
  EXPECT_TRUE(map()->activeInHierarchy());
  EXPECT_TRUE(BushManeger::Maneger);
  EXPECT_FALSE(UIManeger::ins->Nextday->activeSelf());
}

// The interlude normally outlasts the next map's load; when it does not, the copy waits.
TEST(GameManagerTest, AMapStillLoadingIsCopiedOnceItArrives) {
  testing_support::BootedGame game;
  ASSERT_TRUE(game.RunUntilGameDay());
  Loading::ins->NextDay();
  // Entered straight after the load of map 1 was requested, so there is nothing to copy yet and
  // the reference is empty.
  game.h.LoadScene("GameDay");
  EXPECT_FALSE(map());

  game.h.RunFor(0.2);
  ASSERT_TRUE(map());
  EXPECT_EQ(map()->name, "Map1");
}

TEST(GameManagerTest, ADayStoredCompleteShowsTheNextDayPanelAndStartsTheNextMapsLoad) {
  testing_support::BootedGame game([] {
    PrefsStore::SetInt(keys::daytotal, 9);
    PrefsStore::SetInt(keys::isdaycomplete, 1);
  });
  ASSERT_TRUE(game.RunUntilGameDay());
  EXPECT_EQ(GameManager::Maneger->isdaycomplete, 1);
  EXPECT_TRUE(UIManeger::ins->Nextday->activeSelf());
  EXPECT_FALSE(UIManeger::ins->Daycomplete->activeSelf());
  EXPECT_EQ(map()->name, "Map9");
  // Index 9 wraps to 1 in memory and stores pumpLv as 2, while the stored daytotal remains 9.
  EXPECT_EQ(Loading::ins->Daytotal, 1);
  EXPECT_EQ(Loading::ins->prefabMap.Address(), "Map1");
  EXPECT_EQ(PrefsStore::GetInt(keys::pumpLv), 2);
  EXPECT_EQ(PrefsStore::GetInt(keys::daytotal), 9);
}

}  // namespace
