/*
 * Checks the camera rig's framing moves and view animations, and the presentation a map plays with
 * them at the start of a day. The first fixture builds a rig with a virtual camera and an
 * animator; the second adds a UI manager and a day label, and makes maps on request. A map hides
 * its asset and blocks taps, has the rig play the view of its direction and then the closing view,
 * and at the end restores both and stores a flag that keeps it from playing again. The tests
 * advance simulated time to just before and just after each change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "flow/Day.h"
#include "flow/DayManager.h"
#include "platform/animation.h"
#include "platform/prefs_store.h"
#include "platform/ui.h"
#include "platform/virtual_camera.h"
#include "presentation/UIManeger.h"
#include "presentation/camerafix.h"
#include "saved/SavedKeys.h"
#include "tests/support/harness.h"

using platform::GameObject;
using platform::PrefsStore;
using Direction = camerafix::select;

namespace {

// Builds a controller with "idle" plus the named states. A test can therefore tell a played view
// from "idle", and both from the empty name it reads while nothing has played.
std::shared_ptr<const platform::AnimatorController> States(std::initializer_list<const char*> names) {
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->AddState("idle", platform::AnimationClip("idle", 1, false));
  for (const char* name : names) controller->AddState(name, platform::AnimationClip(name, 1, false));
  return controller;
}

class camerafixTest : public ::testing::Test {
protected:
  void SetUp() override {
    h.Make("Rig", [&](GameObject& o) {
      auto& vcam = h.scene().CreateObject("Camera", &o.transform).AddComponent<platform::VirtualCamera>();
      vcam.framing = platform::FramingTransposer{0.5f, 0.5f, 18};
      auto& animator = o.AddComponent<platform::Animator>();
      animator.controller = States({"cam_up", "cam_left", "cam_right", "cam_down", "cam_leftdown", "cam_rightdown"});
      // Starts disabled, so an enabled animator later proves that the rig switched it on.
      animator.SetEnabled(false);
      auto& fix = o.AddComponent<camerafix>();
      fix.virtualCamera = &vcam;
      fix.animator = &animator;
    });
    h.Step();
    rig = camerafix::CameraManager.get();
  }
  // Needs a framing to be present; a test that resets it must ask the camera directly, as the one
  // without a follower does.
  platform::FramingTransposer& framing() { return *rig->virtualCamera->GetFramingTransposer(); }
  testing_support::Harness h;
  camerafix* rig = nullptr;
};

// The calls come 0.4 and 0.3 seconds apart, sooner than the second a move is given to settle.
// Moves therefore overlap, and the last call must decide the end: 0.5 and 18, with no earlier move
// still pulling toward 0.3 and 20.
TEST_F(camerafixTest, PanelOpenPullsBackAndClosingWithinASecondEndsAtTheNormalFraming) {
  rig->OnFix();
  h.RunFor(1.0);
  EXPECT_FLOAT_EQ(framing().screenY, 0.3f);
  EXPECT_FLOAT_EQ(framing().cameraDistance, 20);

  rig->OffFix();
  h.RunFor(0.4);
  rig->OnFix();
  h.RunFor(0.3);
  rig->OffFix();
  h.RunFor(1.5);
  EXPECT_FLOAT_EQ(framing().screenY, 0.5f);
  EXPECT_FLOAT_EQ(framing().cameraDistance, 18);
}

TEST_F(camerafixTest, WithoutAFollowerTheFramingCallsDoNothing) {
  rig->virtualCamera->framing.reset();
  rig->OnFix();
  rig->OffFixOnce();
  h.RunFor(1.2);
  EXPECT_EQ(rig->virtualCamera->GetFramingTransposer(), nullptr);
}

// The first release brings the distance back from 20 to 18. The second must do nothing, so the
// distance stays at the 20 set by the OnFix before it.
TEST_F(camerafixTest, TheCartZonesReleaseRunsOncePerScene) {
  rig->OnFix();
  h.RunFor(1.0);
  rig->OffFixOnce();
  h.RunFor(1.0);
  EXPECT_FLOAT_EQ(framing().cameraDistance, 18);
  rig->OnFix();
  h.RunFor(1.0);
  rig->OffFixOnce();
  h.RunFor(1.0);
  EXPECT_FLOAT_EQ(framing().cameraDistance, 20);
}

// Directions 1 to 3 each have an opening and a closing view. For 0 and 7 no state plays, yet the
// animator is still enabled.
struct ViewCase {
  int n;
  const char* up;
  const char* down;
};

class camerafixViewTest : public camerafixTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(camerafixViewTest, PlaysTheViewOfTheDirection) {
  rig->CamUp(GetParam().n);
  EXPECT_TRUE(rig->animator->enabled());
  EXPECT_EQ(rig->animator->CurrentStateName(), GetParam().up);
  rig->CamDown(GetParam().n);
  EXPECT_EQ(rig->animator->CurrentStateName(), GetParam().down);
  EXPECT_TRUE(rig->animator->enabled());
}

INSTANTIATE_TEST_SUITE_P(Directions, camerafixViewTest,
                         ::testing::Values(ViewCase{1, "cam_up", "cam_down"}, ViewCase{2, "cam_left", "cam_leftdown"},
                                           ViewCase{3, "cam_right", "cam_rightdown"}, ViewCase{0, "", ""},
                                           ViewCase{7, "", ""}),
                         [](const auto& info) { return "ChangeCam" + std::to_string(info.param.n); });

// A map's presentation with the game scene around it: the rig, a UI manager and the day label.
class DayManagerTest : public camerafixTest {
protected:
  void SetUp() override {
    // The rig must exist first, because the maps made by these tests play their views on it.
    camerafixTest::SetUp();
    h.Make("UI", [&](GameObject& o) {
      o.AddComponent<platform::RectTransform>();
      auto& canvas = o.AddComponent<platform::Canvas>();
      auto& manager = o.AddComponent<UIManeger>();
      manager.canvasRect = o.GetComponent<platform::RectTransform>();
      manager.tapInput = {&canvas};
    });
    // Apart from the UI manager, so that a test can take the manager away and keep the day count.
    h.Make("DayLabel", [&](GameObject& o) {
      o.AddComponent<platform::Text>();
      auto& animator = o.AddComponent<platform::Animator>();
      animator.controller = States({"Day_run"});
      o.AddComponent<Day>().animator = &animator;
    });
    h.Step();
  }
  // Returns without stepping a frame, so a test can check what the map does at once on creation.
  // Anything the map reads at its start, such as the stored flag or the day total, must be set
  // before this call.
  DayManager& MakeMap(Direction direction) {
    GameObject& map = h.Make("Map", [&](GameObject& o) {
      auto& animator = o.AddComponent<platform::Animator>();
      animator.controller = States({});
      animator.SetEnabled(false);
      GameObject& asset = h.scene().CreateObject("Asset", &o.transform);
      auto& day = o.AddComponent<DayManager>();
      day.changeCam = direction;
      day.animator = &animator;
      day.asset = &asset;
    });
    return *map.GetComponent<DayManager>();
  }
  // Reads the only canvas in the list and needs the UI manager alive, so the test that destroys
  // the manager can't use it.
  bool taps() const { return UIManeger::ins->tapInput.front()->tapDetection; }
};

TEST_F(DayManagerTest, FreshMapPlaysItsViewWithTapsBlocked) {
  DayManager& day = MakeMap(Direction::left);
  EXPECT_FALSE(day.asset->activeSelf());
  EXPECT_TRUE(day.animator->enabled());
  EXPECT_FALSE(taps());

  // The checks fall at 0.9, 1.1, 4.9 and 5.1 seconds, which bracket the opening view at 1 second
  // and the closing view at 5.
  h.RunFor(0.9);
  EXPECT_EQ(rig->animator->CurrentStateName(), "");
  h.RunFor(0.2);
  EXPECT_EQ(rig->animator->CurrentStateName(), "cam_left");
  h.RunFor(3.8);
  EXPECT_EQ(rig->animator->CurrentStateName(), "cam_left");
  EXPECT_FALSE(taps());
  h.RunFor(0.2);
  EXPECT_EQ(rig->animator->CurrentStateName(), "cam_leftdown");
  EXPECT_TRUE(day.asset->activeSelf());
  EXPECT_FALSE(day.animator->enabled());
  EXPECT_EQ(PrefsStore::GetInt(keys::ischangecam), 1);
  EXPECT_TRUE(taps());
}

TEST_F(DayManagerTest, WithoutAUiManagerThePresentationStillRunsToItsEnd) {
  platform::Destroy(UIManeger::ins->gameObject());
  // The manager has to be gone before the map is made, or the map would still find it.
  h.Step();
  ASSERT_FALSE(UIManeger::ins);

  DayManager& day = MakeMap(Direction::up);
  h.RunFor(5.1);
  EXPECT_EQ(rig->animator->CurrentStateName(), "cam_down");
  EXPECT_TRUE(day.asset->activeSelf());
  EXPECT_EQ(PrefsStore::GetInt(keys::ischangecam), 1);
}

TEST_F(DayManagerTest, AfterTheDaysPresentationTheAssetShowsAtOnce) {
  PrefsStore::SetInt(keys::ischangecam, 1);
  DayManager& day = MakeMap(Direction::up);
  EXPECT_TRUE(day.asset->activeSelf());
  // Longer than the whole 5-second presentation, so a late start would show as well.
  h.RunFor(6);
  EXPECT_EQ(rig->animator->CurrentStateName(), "");
  EXPECT_TRUE(taps());
}

// The flag is 0, as for a map that has yet to play, but the direction is none: nothing plays and
// the flag stays 0.
TEST_F(DayManagerTest, MapWithoutPresentationLeavesEverythingAlone) {
  PrefsStore::SetInt(keys::ischangecam, 0);
  DayManager& day = MakeMap(Direction::none);
  h.RunFor(6);
  EXPECT_TRUE(day.asset->activeSelf());
  EXPECT_FALSE(day.animator->enabled());
  EXPECT_FALSE(rig->animator->enabled());
  EXPECT_EQ(PrefsStore::GetInt(keys::ischangecam), 0);
  EXPECT_TRUE(taps());
}

// Two seconds is between the opening and the closing view. The flag is still 0 there because it is
// stored only at the end, so the next start plays the presentation from the beginning.
TEST_F(DayManagerTest, QuittingMidPresentationShowsItAgainNextStart) {
  MakeMap(Direction::right);
  h.RunFor(2);
  EXPECT_EQ(PrefsStore::GetInt(keys::ischangecam), 0);
}

struct LevelCase {
  int daysFinished;
  const char* level;
};

class DayManagerLevelTest : public DayManagerTest, public ::testing::WithParamInterface<LevelCase> {};

// The level is the finished days plus one, with three digits as a minimum width: 41 gives "042",
// and 999 gives "1000" uncut. START_LEVEL is 1 whatever the day.
TEST_P(DayManagerLevelTest, LevelIsTheDayNumberPaddedToThreeDigits) {
  Day::Maneger->daytotal = GetParam().daysFinished;
  DayManager& day = MakeMap(Direction::none);
  day.state = 1;
  h.Step();
  EXPECT_EQ(day.level, GetParam().level);
  EXPECT_EQ(PrefsStore::GetInt(keys::state), 1);
  EXPECT_EQ(PrefsStore::GetInt(keys::START_LEVEL), 1);
}

INSTANTIATE_TEST_SUITE_P(Days, DayManagerLevelTest,
                         ::testing::Values(LevelCase{0, "001"}, LevelCase{41, "042"}, LevelCase{999, "1000"}),
                         [](const auto& info) { return "DaysFinished" + std::to_string(info.param.daysFinished); });

}  // namespace
