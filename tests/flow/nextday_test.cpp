#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "flow/Loading.h"
#include "flow/Nextday.h"
#include "flow/SavedKeys.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "tests/flow/booted_game.h"

using platform::PrefsStore;

namespace {

TEST(NextdayTest, TheInterludeShowsTheStoredStageAndReturnsToTheNextMap) {
  testing_support::BootedGame game;
  ASSERT_TRUE(game.RunUntilGameDay());
  Loading::ins->NextDay();
  PrefsStore::SetInt(keys::state, 1);
  game.h.LoadScene("NextDay");
  game.h.Step();

  const Nextday& interlude = *game.h.scene().Find("Interlude")->GetComponent<Nextday>();
  EXPECT_EQ(interlude.state, 1);
  ASSERT_TRUE(interlude.Map);
  EXPECT_EQ(interlude.Map->name, "Stage1");
  EXPECT_TRUE(interlude.human->GetComponent<platform::Animator>()->IsPlaying("human_run"));

  ASSERT_TRUE(game.RunUntilScene("GameDay"));
  EXPECT_EQ(GameManager::Maneger->day->name, "Map1");
}

TEST(NextdayTest, AStoredStageWithoutContentStillPlaysTheInterlude) {
  testing_support::BootedGame game;
  ASSERT_TRUE(game.RunUntilGameDay());
  Loading::ins->NextDay();
  PrefsStore::SetInt(keys::state, 99);
  game.h.LoadScene("NextDay");
  game.h.Step();

  const Nextday& interlude = *game.h.scene().Find("Interlude")->GetComponent<Nextday>();
  ASSERT_TRUE(interlude.Map);
  EXPECT_EQ(interlude.Map->transform.childCount(), 0u);
  EXPECT_TRUE(platform::Log::Contains("Resources.Load: nothing at \"NextDay/Stage99\""));
  EXPECT_TRUE(interlude.human->GetComponent<platform::Animator>()->IsPlaying("human_run"));
  ASSERT_TRUE(game.RunUntilScene("GameDay"));
}

}  // namespace
