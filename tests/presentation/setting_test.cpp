/*
 * Tests the settings window: opening and closing, the music and effects switches, the click each
 * control makes, and which choices outlive a reload of the scene. Most tests boot a whole game
 * through Start, call the Setting methods directly, and read the result from the paired look
 * objects, the audio sources and the stored preferences. The last test builds a bare scene
 * instead, to see what the window does with nobody listening to its music event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui_system.h"
#include "platform/audio.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "presentation/Setting.h"
#include "presentation/SoundBMG.h"
#include "presentation/SoundManeger.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

using platform::PrefsStore;

namespace {

// Looked up anew at each call, so a test that loads the scene again gets the control of the
// current scene. The object and its component must both exist, as the result is dereferenced
// unchecked.
Setting& setting() { return *platform::SceneManager::Find("Settings")->GetComponent<Setting>(); }
platform::AudioSource& music() { return *platform::SceneManager::Find("Music")->GetComponent<SoundBMG>()->sound; }

// Which look of a switch shows: "on", "off", or something broken.
std::string Look(const platform::Ref<platform::GameObject>& on, const platform::Ref<platform::GameObject>& off) {
  // Exactly one of the pair may be active. Equal states give a text that matches neither "on" nor
  // "off", so a comparison with either fails.
  if (on->activeSelf() == off->activeSelf()) return "both or neither";
  return on->activeSelf() ? "on" : "off";
}

class SettingTest : public ::testing::Test {
protected:
  void Start(const std::function<void()>& store = {}) {
    // The old game is destroyed first; the assignment alone would build the new one while the old
    // was still alive.
    game.reset();
    game = std::make_unique<testing_support::BootedGame>(store);
    ASSERT_TRUE(game->RunUntilGameDay());
  }
  std::unique_ptr<testing_support::BootedGame> game;
};

TEST_F(SettingTest, TheWindowOpensAndClosesWithAClick) {
  Start();
  EXPECT_FALSE(setting().CanvasSetting->activeSelf());
  setting().OnSetting();
  EXPECT_TRUE(setting().CanvasSetting->activeSelf());
  EXPECT_TRUE(SoundManeger::Maneger->Tap->isPlaying());
  setting().OffSetting();
  EXPECT_FALSE(setting().CanvasSetting->activeSelf());
}

// A click queued while the game scene was being built (the window still shows the scene before)
// once reached the settings control before the sound holder had become active, and the click's
// sound crashed the game.
TEST_F(SettingTest, TheControlOfAGameSceneNotYetStartedOpensNothingUntilItsFirstFrame) {
  game = std::make_unique<testing_support::BootedGame>();
  // Stops at the first frame after which the scene is named GameDay, or after 1000 frames if it
  // never comes. Running any further would start the scene, and the empty sound holder asserted
  // below would already be filled.
  for (int frame = 0; game->sceneName() != "GameDay" && frame < 1000; ++frame) game->h.Frame(game->kFrame);
  ASSERT_EQ(game->sceneName(), "GameDay");
  ASSERT_FALSE(SoundManeger::Maneger);

  EXPECT_FALSE(game->h.world().ui().TapObject("SettingsButton").clicked);
  EXPECT_FALSE(setting().CanvasSetting->activeSelf());

  // This one frame is all that separates a tap that is ignored from one that opens the window.
  game->h.Frame(game->kFrame);
  EXPECT_TRUE(game->h.world().ui().TapObject("SettingsButton").clicked);
  EXPECT_TRUE(setting().CanvasSetting->activeSelf());
}

TEST_F(SettingTest, TheMusicSwitchIsRememberedAcrossARestart) {
  Start();
  EXPECT_EQ(Look(setting().Sound, setting().DissSound), "on");
  setting().OffSound();
  EXPECT_EQ(Look(setting().Sound, setting().DissSound), "off");
  EXPECT_EQ(PrefsStore::GetInt(keys::sound), 1);
  EXPECT_FALSE(music().isPlaying());

  // The restart is played by loading the scene again in the same game, so the new scene's switch
  // and music must pick up the choice from what outlives the old scene.
  game->h.LoadScene("GameDay");
  game->h.Step(2);
  EXPECT_EQ(Look(setting().Sound, setting().DissSound), "off");
  EXPECT_FALSE(music().isPlaying());

  setting().OnSound();
  EXPECT_EQ(PrefsStore::GetInt(keys::sound), 0);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(SettingTest, TheEffectsSwitchMutesTheEffectsButIsNotRemembered) {
  Start();
  setting().OffSfx();
  EXPECT_EQ(Look(setting().Sfx, setting().DissSfx), "off");
  EXPECT_EQ(SoundManeger::Maneger->audioSource->volume(), 0);
  EXPECT_EQ(SoundManeger::Maneger->Tap->volume(), 0);

  game->h.LoadScene("GameDay");
  game->h.Step(2);
  // Unlike the music switch, the effects switch comes back on with the new scene, and the volume
  // returns to 1 with it.
  EXPECT_EQ(Look(setting().Sfx, setting().DissSfx), "on");
  EXPECT_EQ(SoundManeger::Maneger->audioSource->volume(), 1);

  setting().OffSfx();
  setting().OnSfx();
  EXPECT_EQ(Look(setting().Sfx, setting().DissSfx), "on");
  EXPECT_EQ(SoundManeger::Maneger->Tap->volume(), 1);
}

// Every control of the window clicks, except switching the effects back on.
struct SettingClick {
  const char* name;
  // Optional step that brings the window into the state the press needs, such as OffSound before
  // OnSound; null when the starting state will do.
  void (Setting::*before)();
  void (Setting::*press)();
  bool clicks;
};

class SettingClickTest : public SettingTest, public ::testing::WithParamInterface<SettingClick> {};

TEST_P(SettingClickTest, PressingTheControlClicksOrNot) {
  Start();
  const SettingClick& c = GetParam();
  if (c.before) (setting().*c.before)();
  platform::AudioSource& tap = *SoundManeger::Maneger->Tap;
  // The preparing step may have started the click itself. In the OnSfx row OffSfx clicks first,
  // and without this stop that sound could still be playing and be taken for one made by OnSfx.
  tap.Stop();
  (setting().*c.press)();
  EXPECT_EQ(tap.isPlaying(), c.clicks);
}

// Each row's name becomes the ending of its test's name, so the names must differ and hold only
// characters that gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Controls, SettingClickTest,
                         ::testing::Values(SettingClick{"OnSetting", nullptr, &Setting::OnSetting, true},
                                           SettingClick{"OffSetting", &Setting::OnSetting, &Setting::OffSetting, true},
                                           SettingClick{"OffSound", nullptr, &Setting::OffSound, true},
                                           SettingClick{"OnSound", &Setting::OffSound, &Setting::OnSound, true},
                                           SettingClick{"OffSfx", nullptr, &Setting::OffSfx, true},
                                           SettingClick{"OnSfx", &Setting::OffSfx, &Setting::OnSfx, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nobody follows the music switch here: only its look changes.
TEST(SettingAloneTest, SwitchingMusicWithNoListenerChangesOnlyTheLook) {
  testing_support::Harness h;
  platform::GameObject* looks[2] = {};
  h.Make("Settings", [&](platform::GameObject& o) {
    auto& sounds = o.AddComponent<SoundManeger>();
    // OffSound plays the click, so the bare scene still needs a sound holder with a Tap source.
    sounds.Tap = &o.AddComponent<platform::AudioSource>();
    auto& s = o.AddComponent<Setting>();
    looks[0] = &h.scene().CreateObject("On", &o.transform);
    looks[1] = &h.scene().CreateObject("Off", &o.transform);
    // The pair starts as "on", so the swap made by OffSound shows in both objects.
    looks[1]->SetActive(false);
    s.Sound = looks[0];
    s.DissSound = looks[1];
  });
  h.Step();
  // The event is static and shared by all tests, so the test first makes sure that no listener is
  // left on it.
  ASSERT_FALSE(Setting::TurnSound.HasSubscribers());
  platform::SceneManager::Find("Settings")->GetComponent<Setting>()->OffSound();
  EXPECT_FALSE(looks[0]->activeSelf());
  EXPECT_TRUE(looks[1]->activeSelf());
  // The key stays unwritten, which shows that saving the choice is the listener's work and not the
  // window's.
  EXPECT_FALSE(PrefsStore::HasKey(keys::sound));
}

}  // namespace
