/*
 * Tests the interface manager in two settings. UIManegerTest builds a small scene by hand, with a
 * canvas, a camera rig and a sound holder, and checks panel positions, the day change, the dialog
 * and the tap switch. UIManegerPresentationTest boots the whole game on a map that presents
 * itself, and taps one control of each part during and after the presentation. Both reach the
 * components through static references, which are filled once the scene has started.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui_system.h"
#include "flow/AssetManeger.h"
#include "platform/audio.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/virtual_camera.h"
#include "presentation/Setting.h"
#include "presentation/SoundManeger.h"
#include "presentation/UIManeger.h"
#include "presentation/camerafix.h"
#include "progression/BoostUI.h"
#include "progression/Request.h"
#include "progression/UpdateScript.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"
#include "tests/support/harness.h"

using platform::GameObject;

namespace {

class UIManegerTest : public ::testing::Test {
protected:
  void SetUp() override {
    h.Make("Scene", [&](GameObject& o) {
      GameObject& canvasObject = h.scene().CreateObject("Canvas", &o.transform);
      canvasObject.AddComponent<platform::RectTransform>();
      auto& canvas = canvasObject.AddComponent<platform::Canvas>();
      auto& manager = canvasObject.AddComponent<UIManeger>();
      manager.canvasRect = canvasObject.GetComponent<platform::RectTransform>();
      manager.tapInput = {&canvas};
      // The panels start inactive, so a test sees at once when one is switched on. They are then
      // found by their full path, which also reaches inactive objects.
      for (const char* name : {"DayComplete", "NextDay", "Dialog"}) {
        h.scene().CreateObject(name, &canvasObject.transform).SetActive(false);
      }
      manager.Daycomplete = h.scene().Find("Scene/Canvas/DayComplete");
      manager.Nextday = h.scene().Find("Scene/Canvas/NextDay");
      manager.DiaLog = h.scene().Find("Scene/Canvas/Dialog");

      GameObject& rigObject = h.scene().CreateObject("Rig", &o.transform);
      auto& vcam = rigObject.AddComponent<platform::VirtualCamera>();
      // Known starting values, with a distance of 20, let the tests tell a camera that was
      // released from one left alone.
      vcam.framing = platform::FramingTransposer{0.5f, 0.3f, 20};
      rigObject.AddComponent<camerafix>().virtualCamera = &vcam;

      // OnDialog plays its click through the sound holder, so the scene needs one with a Tap
      // source.
      auto& sounds = o.AddComponent<SoundManeger>();
      auto& tap = o.AddComponent<platform::AudioSource>();
      tap.playOnAwake = false;
      tap.clip = platform::SynthesizeTone("Tap", 1000, 0.1f);
      sounds.Tap = &tap;
    });
    h.Step();
    ui = UIManeger::ins.get();
  }
  // Returns a reference into the live camera, so the tests can read the framing and also overwrite
  // it. The rig must have started, as the static manager is dereferenced.
  platform::FramingTransposer& framing() { return *camerafix::CameraManager->virtualCamera->GetFramingTransposer(); }
  testing_support::Harness h;
  UIManeger* ui = nullptr;
};

TEST_F(UIManegerTest, PanelsRestAtTheCanvasAndOneCanvasHeightBelow) {
  const float height = ui->canvasRect->rect().height();
  // With a height of 0 both positions would coincide and the comparison below would prove nothing.
  ASSERT_GT(height, 0);
  EXPECT_EQ(ui->targetPos, ui->canvasRect->transform().position());
  EXPECT_EQ(ui->startPos, ui->targetPos - platform::Vec3(0, height, 0));
}

TEST_F(UIManegerTest, NextDaySwitchesTheDayPanelsOffAndSpendsTheCartRelease) {
  ui->Daycomplete->SetActive(true);
  ui->Nextday->SetActive(true);
  ui->NextDay();
  EXPECT_FALSE(ui->Daycomplete->activeSelf());
  EXPECT_FALSE(ui->Nextday->activeSelf());
  // The framing is read after 1.1 s of game time, when it has arrived at its new values; the
  // distance has gone from 20 to 18.
  h.RunFor(1.1);
  EXPECT_FLOAT_EQ(framing().screenY, 0.5f);
  EXPECT_FLOAT_EQ(framing().cameraDistance, 18);

  // Spent: the next day (or the first exit from the cart zone) leaves the framing alone.
  framing() = platform::FramingTransposer{0.5f, 0.3f, 20};
  // With the distance put back to 20, a second release would show as 18 after the same 1.1 s.
  ui->NextDay();
  camerafix::CameraManager->OffFixOnce();
  h.RunFor(1.1);
  EXPECT_FLOAT_EQ(framing().cameraDistance, 20);
}

TEST_F(UIManegerTest, OnDialogOpensTheDialogWithAClick) {
  ui->OnDialog();
  EXPECT_TRUE(ui->DiaLog->activeSelf());
  EXPECT_TRUE(SoundManeger::Maneger->Tap->isPlaying());
}

TEST_F(UIManegerTest, TapSwitchActsOnEveryCanvasAndIsHarmlessWithoutOne) {
  GameObject& other = h.Make("Other", [](GameObject& o) { o.AddComponent<platform::Canvas>(); });
  auto& second = *other.GetComponent<platform::Canvas>();
  platform::Canvas& first = *ui->tapInput.front();
  ui->tapInput.push_back(&second);
  // Adds an empty reference, which both switches have to skip.
  ui->tapInput.emplace_back();
  ui->TurnOffTapInput();
  EXPECT_FALSE(first.tapDetection);
  EXPECT_FALSE(second.tapDetection);
  ui->TurnOnTapInput();
  EXPECT_TRUE(first.tapDetection);
  EXPECT_TRUE(second.tapDetection);
  // With no canvas in the list, the two calls below only have to return.
  ui->tapInput.clear();
  ui->TurnOffTapInput();
  ui->TurnOnTapInput();
}

// One control on each part of the game's interface, what brings it onto the screen and, for the
// settings window, which stops the game's time while it shows, what puts it away until the
// presentation is over.
struct PresentedControl {
  // Becomes the ending of the test's name, while control is the name of the object that is tapped.
  const char* part;
  const char* control;
  std::function<void()> show;
  std::function<void()> hide = nullptr;
};

class UIManegerPresentationTest : public ::testing::TestWithParam<PresentedControl> {};

// Map 2 presents itself for five seconds when its day starts; until then no control takes a tap.
TEST_P(UIManegerPresentationTest, NoControlTakesATapWhileTheMapIsPresented) {
  // The callback stores the day before the game reads it, so the game opens on map 2.
  testing_support::BootedGame game([] { platform::PrefsStore::SetInt(keys::daytotal, 2); });
  ASSERT_TRUE(game.RunUntilGameDay());
  GetParam().show();
  // Sixty frames make one second, well inside the five of the presentation.
  for (int frame = 0; frame < 60; ++frame) game.h.Frame(1.0 / 60.0);
  platform::UiSystem& taps = game.h.world().ui();
  EXPECT_FALSE(taps.TapObject(GetParam().control).clicked) << "during the presentation";
  // The open settings window stops game time, so the presentation could not run to its end while
  // it shows.
  if (GetParam().hide) GetParam().hide();
  // Past the whole presentation, however much of it the settings window held up.
  game.h.RunFor(5.5);
  // The window was put away above, so it is opened again and given a frame before its own button
  // is tapped.
  if (GetParam().hide) {
    GetParam().show();
    game.h.Frame(1.0 / 60.0);
  }
  EXPECT_TRUE(taps.TapObject(GetParam().control).clicked) << "after it";
}

// The actions run inside the test, after the boot, so the managers they dereference exist by then.
// The Hud row does nothing because its button is on the screen from the start, and SettingsWindow
// is the only row with a hide action.
INSTANTIATE_TEST_SUITE_P(
    Parts, UIManegerPresentationTest,
    ::testing::Values(PresentedControl{"Hud", "SettingsButton", [] {}},
                      PresentedControl{"UpgradePanel", "BuyPower",
                                       [] {
                                         AssetManeger::Maneger->AddScrew();
                                         UpdateScript::UpdateManager->TurnOn();
                                       }},
                      PresentedControl{"BoostPanel", "BoostArea", [] { BoostUI::BoostUIManager->TurnOn(); }},
                      PresentedControl{"RequestPanel", "Reward1",
                                       [] {
                                         Request::RequestManager->Request1Complete();
                                         Request::RequestManager->TurnOn();
                                       }},
                      PresentedControl{"DayPanel", "Continue", [] { UIManeger::ins->Nextday->SetActive(true); }},
                      PresentedControl{
                          "SettingsWindow", "CloseSettings",
                          [] { platform::SceneManager::Find("Settings")->GetComponent<Setting>()->OnSetting(); },
                          [] { platform::SceneManager::Find("Settings")->GetComponent<Setting>()->OffSetting(); }}),
    [](const auto& info) { return std::string(info.param.part); });

}  // namespace
