/*
 * Checks the interlude scene between two days. It shows the stage named by the stored state, plays
 * the running figure, and then opens the game scene with the map that Loading was told to fetch
 * beforehand.
 */
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "flow/Loading.h"
#include "flow/Nextday.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

using platform::PrefsStore;

namespace {

// A game played to its first map, then sent to the interlude with `stage` stored as the state.
class NextdayTest : public ::testing::Test {
protected:
  // Contains a fatal assertion, which only leaves this function, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop as well. The state is stored before the scene loads because
  // the interlude reads it on starting.
  void PlayInterlude(int stage) {
    ASSERT_TRUE(game.RunUntilGameDay());
    Loading::ins->NextDay();
    PrefsStore::SetInt(keys::state, stage);
    game.h.LoadScene("NextDay");
    game.h.Step();
    EXPECT_TRUE(interlude().human->GetComponent<platform::Animator>()->IsPlaying("human_run"));
  }
  // Valid only while the interlude scene is active, since Find's result is dereferenced unchecked.
  const Nextday& interlude() { return *game.h.scene().Find("Interlude")->GetComponent<Nextday>(); }

  testing_support::BootedGame game;
};

TEST_F(NextdayTest, TheInterludeShowsTheStoredStageAndReturnsToTheNextMap) {
  ASSERT_NO_FATAL_FAILURE(PlayInterlude(1));
  EXPECT_EQ(interlude().state, 1);
  ASSERT_TRUE(interlude().Map);
  EXPECT_EQ(interlude().Map->name, "Stage1");

  ASSERT_TRUE(game.RunUntilScene("GameDay"));
  EXPECT_EQ(GameManager::Maneger->day->name, "Map1");
}

TEST_F(NextdayTest, AStoredStageWithoutContentStillPlaysTheInterlude) {
  ASSERT_NO_FATAL_FAILURE(PlayInterlude(99));
  ASSERT_TRUE(interlude().Map);
  // With no content for stage 99, Map is still present but has no children.
  EXPECT_EQ(interlude().Map->transform.childCount(), 0u);
  EXPECT_TRUE(platform::Log::Contains("Resources.Load: nothing at \"NextDay/Stage99\""));
  ASSERT_TRUE(game.RunUntilScene("GameDay"));
}

}  // namespace
