/*
 * Checks the boot screen and the map index that Loading keeps. On start it takes the stored index,
 * loads that map and runs a progress bar on its own timer; the game scene opens when the map is
 * ready, even if the bar is not full. NextDay moves the index on and requests the following map,
 * leaving the stored index alone.
 */
#include <gtest/gtest.h>

#include "flow/Loading.h"
#include "platform/assets.h"
#include "platform/prefs_store.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

using platform::PrefsStore;

namespace {

Loading& loading() { return *Loading::ins; }
// Fill fraction of the boot bar, from 0 for empty to 1 for full.
float bar() { return loading().barloading->fillAmount(); }

TEST(LoadingTest, AFreshGameLoadsMapZeroWithTheBarFromZeroAndKeepsLoadingAlive) {
  testing_support::BootedGame game;
  EXPECT_EQ(loading().Daytotal, 0);
  EXPECT_EQ(loading().prefabMap.Address(), "Map0");
  EXPECT_EQ(platform::Application::TargetFrameRate(), 60);
  EXPECT_FLOAT_EQ(bar(), 0);

  ASSERT_TRUE(game.RunUntilGameDay());
  ASSERT_TRUE(Loading::ins);
  EXPECT_FALSE(loading().backGround->activeSelf());
}

// The bar keeps its own four seconds, whenever the map arrives.
TEST(LoadingTest, TheBarRunsFourSecondsAlongsideTheLoad) {
  testing_support::BootedGame game;
  ASSERT_TRUE(game.RunUntilGameDay());
  EXPECT_LT(game.h.world().gameTime(), 1.0);
  // Runs only the remainder up to two seconds of game time, half of the bar's four, hence 0.5. The
  // check above keeps the remainder positive.
  game.h.RunFor(2.0 - game.h.world().gameTime());
  EXPECT_NEAR(bar(), 0.5f, 0.01f);
  // Brings the total to about 4.1 seconds, just past the end of the bar.
  game.h.RunFor(2.1);
  EXPECT_FLOAT_EQ(bar(), 1);
}

TEST(LoadingTest, ALoadSlowerThanTheBarHoldsTheBootScreenWithTheBarFull) {
  // 330 frames at 60 a second take 5.5 seconds, so the check at 4.5 falls after the bar has filled
  // and before the map arrives.
  testing_support::BootedGame game([] { platform::Addressables::SetLoadFrames(330); });
  game.h.RunFor(4.5);
  EXPECT_EQ(game.sceneName(), content::FirstScene());
  EXPECT_TRUE(loading().backGround->activeSelf());
  EXPECT_FLOAT_EQ(bar(), 1);
  EXPECT_TRUE(game.RunUntilGameDay());
}

// One step of the map index: the stored start, the index expected after NextDay, and whether that
// step also writes pumpLv.
struct StepCase {
  int stored;
  int next;
  bool storesPower;
};

class LoadingNextDayTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(LoadingNextDayTest, AdvancesTheMapIndexWrappingFromNineToOne) {
  const StepCase c = GetParam();
  testing_support::BootedGame game([&] { PrefsStore::SetInt(keys::daytotal, c.stored); });
  EXPECT_EQ(loading().prefabMap.Address(), Loading::MapAddress(c.stored));

  loading().NextDay();
  EXPECT_EQ(loading().Daytotal, c.next);
  EXPECT_EQ(loading().prefabMap.Address(), Loading::MapAddress(c.next));
  EXPECT_EQ(PrefsStore::HasKey(keys::pumpLv), c.storesPower);
  if (c.storesPower) {
    EXPECT_EQ(PrefsStore::GetInt(keys::pumpLv), 2);
  }
  // The step changes the index in memory only, so a restart at this point would begin on the same
  // map.
  EXPECT_EQ(PrefsStore::GetInt(keys::daytotal), c.stored);
}

// Covers the first step, the last one before the wrap, and the wrap itself. Map 0 is not returned
// to after 9, and only the wrap stores pumpLv.
INSTANTIATE_TEST_SUITE_P(Maps, LoadingNextDayTest,
                         ::testing::Values(StepCase{0, 1, false}, StepCase{8, 9, false}, StepCase{9, 1, true}),
                         [](const auto& info) { return "StoredMap" + std::to_string(info.param.stored); });

TEST(LoadingTest, TwoStepsBeforeTheDayChangesSkipAMap) {
  testing_support::BootedGame game([] { PrefsStore::SetInt(keys::daytotal, 3); });
  // Each call advances without checking for an earlier one: 3 becomes 4, then 5.
  loading().NextDay();
  loading().NextDay();
  EXPECT_EQ(loading().prefabMap.Address(), "Map5");
}

}  // namespace
