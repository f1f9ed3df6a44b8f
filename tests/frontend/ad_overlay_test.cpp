/*
 * Checks the overlay that stands in for a rewarded video, driven by the simulated network. The
 * network holds the ad's state and raises the events, while the overlay paints it and turns
 * presses into a close. A press reaches the listeners only through the network's next Update, so
 * each test updates before reading the outcome.
 */
#include "app/frontend/ad_overlay.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Starts every test with a five-second video on screen. autoComplete is off so that the ad stays
// until the overlay closes it, and the listeners are added before anything can be raised.
class AdOverlayTest : public ::testing::Test {
protected:
  AdOverlayTest() {
    ads_.settings.autoComplete = false;
    ads_.settings.latencySeconds = 0;
    ads_.settings.videoSeconds = 5;
    ads_.rewardedVideo.rewarded.Add([this](const platform::AdPlacement&) { outcome_.push_back("rewarded"); });
    ads_.rewardedVideo.closed.Add([this] { outcome_.push_back("closed"); });
    ads_.Init("key");
    ads_.LoadRewardedVideo();
    ads_.Update(0.1f);
    ads_.ShowRewardedVideo();
    ads_.Update(0.1f);
  }
  platform::Vec2 CloseCentre() const { return app::AdOverlay::CloseControl(kWidth, kHeight).center(); }

  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  platform::SimulatedAdNetwork ads_;
  app::AdOverlay overlay_{ads_};
  std::vector<std::string> outcome_;
};

TEST_F(AdOverlayTest, ClosingBeforeTheCountdownEndsGivesNoReward) {
  ASSERT_TRUE(overlay_.showing());
  // Presses anywhere are the overlay's; only the close control closes.
  EXPECT_TRUE(overlay_.Press({640, 360}, kWidth, kHeight));
  EXPECT_TRUE(overlay_.showing());
  EXPECT_TRUE(overlay_.Press(CloseCentre(), kWidth, kHeight));
  ads_.Update(0.1f);
  EXPECT_FALSE(overlay_.showing());
  EXPECT_EQ(outcome_, std::vector<std::string>{"closed"});
  // With no ad showing, the overlay does not take the press, even on the close control.
  EXPECT_FALSE(overlay_.Press(CloseCentre(), kWidth, kHeight));
}

TEST_F(AdOverlayTest, AfterTheCountdownTheRewardArrivesThenTheClose) {
  // Reaches the video's full five seconds; the ad still waits for the close control.
  ads_.Update(5.0f);
  ASSERT_TRUE(overlay_.showing());
  render::UiDrawList list(nullptr);
  overlay_.Paint(list, kWidth, kHeight);
  EXPECT_FALSE(list.vertices().empty());
  overlay_.Press(CloseCentre(), kWidth, kHeight);
  ads_.Update(0.1f);
  EXPECT_EQ(outcome_, (std::vector<std::string>{"rewarded", "closed"}));
}

}  // namespace
