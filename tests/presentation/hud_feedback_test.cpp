/*
 * Drives the HUD's feedback pieces by changing the state they watch (bush counts, the wallet, the
 * pump's full flag) and then stepping the harness so they get a frame to react. The fixture builds
 * one Hud object with a Money counter and a Flash overlay beneath it, and keeps pointers to the
 * components the tests set or read. Effects that fade are checked one frame after their trigger
 * and again slightly past their own duration constant.
 */
#include <gtest/gtest.h>

#include "cleaning/BushManeger.h"
#include "cleaning/Full.h"
#include "flow/AssetManeger.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/CleaningProgress.h"
#include "presentation/CoinPopup.h"
#include "presentation/CounterBump.h"
#include "presentation/FullFlash.h"
#include "tests/support/harness.h"

using platform::GameObject;

namespace {

// A HUD with only the feedback pieces and the game state they watch.
class HudFeedbackTest : public ::testing::Test {
protected:
  void SetUp() override {
    h.Make("Hud", [&](GameObject& o) {
      o.AddComponent<platform::RectTransform>();
      o.AddComponent<platform::Canvas>();
      bushes = &o.AddComponent<BushManeger>();
      fill = &o.AddComponent<platform::Image>();
      o.AddComponent<CleaningProgress>().fill = fill;

      GameObject& counter = h.scene().CreateObject("Money", &o.transform);
      counter.AddComponent<platform::RectTransform>();
      money = &counter.AddComponent<platform::Text>();
      counter.AddComponent<CounterBump>().value = money;
      counter.AddComponent<CoinPopup>();
      wallet = &o.AddComponent<AssetManeger>();
      wallet->moneytxt = money;
      wallet->screwtxt = &h.scene().CreateObject("Screws", &o.transform).AddComponent<platform::Text>();

      GameObject& flash = h.scene().CreateObject("Flash", &o.transform);
      flash.AddComponent<platform::RectTransform>();
      overlay = &flash.AddComponent<platform::Image>();
      // Starts transparent, so an alpha above zero can come only from the flash.
      overlay->color.a = 0;
      flash.AddComponent<FullFlash>().overlay = overlay;
      full = &o.AddComponent<Full>();
    });
    // This frame runs before any test changes the balance, so the bump and popup tests start from
    // a counter that has already seen the loaded value.
    h.Step();
  }
  GameObject& counter() { return *h.scene().Find("Hud/Money"); }
  // Counts direct children of the counter by name; each comparison adds 1 or 0.
  int Popups() {
    int count = 0;
    for (std::size_t i = 0; i < counter().transform.childCount(); ++i)
      count += counter().transform.GetChild(i).gameObject.name == "CoinPopup";
    return count;
  }

  testing_support::Harness h;
  BushManeger* bushes = nullptr;
  platform::Image* fill = nullptr;
  platform::Text* money = nullptr;
  AssetManeger* wallet = nullptr;
  platform::Image* overlay = nullptr;
  Full* full = nullptr;
};

TEST_F(HudFeedbackTest, ProgressBarShowsTheShareCleanedAndEmptiesWithTheCount) {
  struct Case {
    int cleaned, total;
    float shown;
  };
  // A stored count above the map's bushes (a smaller map after a rebuild) still shows a full bar.
  for (const Case c : {Case{0, 10, 0}, Case{5, 10, 0.5f}, Case{10, 10, 1}, Case{12, 10, 1}, Case{3, 0, 0}}) {
    // With a total of 0 there is no share to compute, so 3 of 0 must give an empty bar, while 5 of
    // 10 gives 0.5.
    bushes->totalbushhadclean = c.cleaned;
    bushes->sumbush = c.total;
    h.Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.shown) << c.cleaned << " of " << c.total;
  }
}

TEST_F(HudFeedbackTest, CounterBumpsWhenItsNumberChangesAndSettlesBack) {
  EXPECT_EQ(counter().transform.localScale().x, 1) << "the loaded balance is no change";
  wallet->AddReward(250);
  h.Step();
  EXPECT_FLOAT_EQ(counter().transform.localScale().x, CounterBump::kScale);
  h.RunFor(CounterBump::kSeconds + 0.05);
  EXPECT_FLOAT_EQ(counter().transform.localScale().x, 1);
}

TEST_F(HudFeedbackTest, EachCollectedCoinFloatsAPopupThatGoesAway) {
  wallet->AddReward(500);
  h.Step();
  EXPECT_EQ(Popups(), 0) << "a reward is not a coin";

  wallet->AddMoney(100);
  h.Step();
  ASSERT_EQ(Popups(), 1);
  EXPECT_EQ(counter().transform.Find("CoinPopup")->gameObject.GetComponent<platform::Text>()->text, "+100");

  // The wallet changes day while the popup is still in the air: the popup must still run out, and
  // the change must not leave another.
  wallet->NextDay();
  h.RunFor(CoinPopup::kSeconds + 0.1);
  EXPECT_EQ(Popups(), 0);
}

TEST_F(HudFeedbackTest, ScreenFlashesOnceWhenThePumpTurnsFull) {
  full->isfull = true;
  h.Step();
  // The tolerance allows for a fade that may already have begun within this frame.
  EXPECT_NEAR(overlay->color.a, FullFlash::kAlpha, 0.05f);
  h.RunFor(FullFlash::kSeconds + 0.05);
  EXPECT_FLOAT_EQ(overlay->color.a, 0);
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(overlay->color.a, 0) << "staying full flashes no more";
}

}  // namespace
