/*
 * Plays the end of a day in the fully booted game and checks what changes with it. GameManager's
 * DayComplete raises the celebration and advances Loading to the next map, and NextDay then resets
 * the day's state and swaps the map in place once it has loaded. The tests read results through
 * the static references of the components involved, so each first runs until the game scene is up.
 */
#include <gtest/gtest.h>

#include <string>

#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "flow/Day.h"
#include "flow/DayComplete.h"
#include "flow/DayManager.h"
#include "flow/GameManager.h"
#include "flow/Loading.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "presentation/UIManeger.h"
#include "progression/Request.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

using platform::PrefsStore;

namespace {

// The day-complete panel carries a copy of the label.
TEST(DayCycleUnitTest, TheDayLabelAndThePanelsCopyShowTheDayBeingPlayed) {
  // The store holds days finished and the label shows the day in play, one higher: 0 gives DAY 1
  // and 999 gives DAY 1000. After NextDay the label is two above the stored start, DAY 2 and DAY
  // 1001.
  for (const auto& day : {std::pair{0, "DAY 1"}, std::pair{999, "DAY 1000"}}) {
    const int daysDone = day.first;
    const std::string label = day.second;
    testing_support::BootedGame game([&] { PrefsStore::SetInt(keys::daytotaltxt, daysDone); });
    ASSERT_TRUE(game.RunUntilGameDay());
    EXPECT_EQ(Day::Maneger->gameObject().GetComponent<platform::Text>()->text, label);
    EXPECT_EQ(Day::Maneger->dayComplete->daytxt->text, label);
    Day::Maneger->NextDay();
    EXPECT_EQ(Day::Maneger->dayComplete->daytxt->text, "DAY " + std::to_string(daysDone + 2));
  }
}

// A second completion on the same day must neither log again nor move the map index on again.
TEST(DayCycleUnitTest, CompletingTheDayAgainLogsNothingMoreAndSkipsNoMap) {
  testing_support::BootedGame game;
  ASSERT_TRUE(game.RunUntilGameDay());
  // Drops the lines logged during boot, so the count at the end covers the two completions alone.
  platform::Log::Clear();
  GameManager::Maneger->DayComplete();
  EXPECT_TRUE(UIManeger::ins->Daycomplete->activeSelf());
  EXPECT_EQ(Loading::ins->Daytotal, 1);
  // Hidden by hand so that a second celebration would be visible as the panel becoming active
  // again.
  UIManeger::ins->Daycomplete->SetActive(false);
  GameManager::Maneger->DayComplete();
  EXPECT_EQ(Loading::ins->Daytotal, 1);
  EXPECT_TRUE(UIManeger::ins->Nextday->activeSelf());
  EXPECT_FALSE(UIManeger::ins->Daycomplete->activeSelf()) << "no second celebration";
  int lines = 0;
  for (const auto& line : platform::Log::Lines()) lines += line == "PASS_LEVEL_001" ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

// Moving on before the next map has loaded: the counters change at once, the map when it arrives.
TEST(DayCycleUnitTest, TheInPlaceChangeOfDayWaitsForTheNextMapAndPutsThePlayerBackAtTheStart) {
  testing_support::BootedGame game([] {
    // Nonzero starting values, so that the zeros expected after NextDay prove a reset.
    PrefsStore::SetInt(keys::totalupdate, 1);
    PrefsStore::SetInt(keys::ishasboost, 1);
    PrefsStore::SetFloat(keys::boostArea, 0.5f);
  });
  ASSERT_TRUE(game.RunUntilGameDay());
  game.h.RunFor(1);
  // Kept as a plain reference to compare with later. It stays valid after the swap because the old
  // map is only deactivated.
  platform::GameObject& oldMap = *GameManager::Maneger->day;
  // Moved off the origin so that the return to the start can be seen.
  Player::PlayerManager->transform().SetPosition({5, 0, 5});
  Request::RequestManager->TurnOn();
  GameManager::Maneger->DayComplete();
  // Changed in the store while the game runs, so PumpLv reading 2 below shows that NextDay loads
  // the level again.
  PrefsStore::SetInt(keys::pumpLv, 2);
  GameManager::Maneger->NextDay();
  EXPECT_EQ(GameManager::Maneger->day.get(), &oldMap) << "map 1 is still loading";
  EXPECT_EQ(PrefsStore::GetInt(keys::totalupdate), 0);
  EXPECT_EQ(PrefsStore::GetInt(keys::ischangecam), 0);
  EXPECT_EQ(PlayerManeger::Maneger->PumpLv, 2);
  EXPECT_EQ(Player::PlayerManager->transform().position(), platform::Vec3(0, 0, 0));
  EXPECT_TRUE(Request::RequestManager->turnOff) << "the request panel slides out";
  EXPECT_EQ(PrefsStore::GetInt(keys::ishasboost), 0) << "the day's boost is over";
  EXPECT_EQ(PrefsStore::GetFloat(keys::boostArea), 0.0f);
  EXPECT_FALSE(UIManeger::ins->Daycomplete->activeSelf());

  // Time for the next map to arrive; the swap then happens without another call to NextDay.
  game.h.RunFor(0.5);
  ASSERT_NE(GameManager::Maneger->day.get(), &oldMap);
  EXPECT_EQ(GameManager::Maneger->day->name, "Map1");
  EXPECT_FALSE(oldMap.activeSelf()) << "switched off, not destroyed";
  EXPECT_EQ(DayManager::ins->level, "002");
}

}  // namespace
