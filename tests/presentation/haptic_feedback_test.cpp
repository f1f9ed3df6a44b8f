/*
 * Checks on a booted game which changes of game state send a pulse to the world's vibration
 * output, and that the open settings window holds game time still. The fixture runs to the game
 * day and puts a recorder in place of the output. The tests then change the managers' counters and
 * flags directly and run a frame, in which the game must notice the change by itself.
 */
#include <gtest/gtest.h>

#include "cleaning/Full.h"
#include "engine/world.h"
#include "flow/AssetManeger.h"
#include "flow/GameManager.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "presentation/Setting.h"
#include "presentation/VibrationSwitch.h"
#include "progression/UpdateScript.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

namespace {

class HapticFeedbackTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(game.RunUntilGameDay());
    game.h.world().vibrationOutput = [this](int milliseconds) { felt.push_back(milliseconds); };
    game.h.RunFor(0.1);
  }
  void Frame() { game.h.Frame(testing_support::BootedGame::kFrame); }

  testing_support::BootedGame game;
  std::vector<int> felt;
};

TEST_F(HapticFeedbackTest, ACoinAFullPumpABuyAndTheDaysEndEachPulseOnceUnlessSwitchedOff) {
  EXPECT_TRUE(felt.empty()) << "what the game was loaded with is not news";
  AssetManeger::Maneger->moneyhadtake += 100;
  Frame();
  Full::full->isfull = true;
  Frame();
  UpdateScript::UpdateManager->totalupdate += 1;
  Frame();
  GameManager::Maneger->isdaycomplete = 1;
  Frame();
  // The day is still complete in this second frame, so a pulse sent for the state rather than for
  // the change would record 60 twice.
  Frame();
  EXPECT_EQ(felt, (std::vector<int>{12, 40, 25, 60}));
  EXPECT_EQ(game.h.world().vibrations(), 4);

  auto& vibration = *platform::SceneManager::Find("Settings")->GetComponent<VibrationSwitch>();
  vibration.TurnOff();
  // The stored value is inverted: 1 means switched off, 0 means on.
  EXPECT_EQ(platform::PrefsStore::GetInt(keys::vibrate), 1);
  AssetManeger::Maneger->moneyhadtake += 100;
  Frame();
  EXPECT_EQ(felt.size(), 4u);
  vibration.TurnOn();
  EXPECT_EQ(platform::PrefsStore::GetInt(keys::vibrate), 0);
  // Four pulses from before plus one from TurnOn; the coin taken while the switch was off added
  // none.
  EXPECT_EQ(felt.size(), 5u) << "a pulse as the switch comes on";
}

TEST_F(HapticFeedbackTest, TheSettingsWindowPausesTheGameUntilItCloses) {
  auto& setting = *platform::SceneManager::Find("Settings")->GetComponent<Setting>();
  setting.OnSetting();
  const double at = game.h.world().gameTime();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(game.h.world().gameTime(), at);
  setting.OffSetting();
  Frame();
  EXPECT_GT(game.h.world().gameTime(), at);
}

}  // namespace
