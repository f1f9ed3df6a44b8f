/*
 * Drives a simulated ad network frame by frame and checks which events it raises, in what order
 * and in which update. The fixture subscribes a recorder to the network's events, so a test makes
 * its calls, moves time on with Update and compares what Take returns with a list of names. Take
 * empties that shared list, so a comparison covers what has arrived since the one before. Some
 * checks read the network's state or its record of calls instead, as these change without waiting
 * for an update.
 */
#include "engine/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::BannerPosition;
using platform::BannerSize;
using platform::SimulatedAdNetwork;
using platform::SimulatedAdSettings;
using Names = std::vector<std::string>;

// Both times are exact in binary, so steps such as 0.25 + 0.25 or 1.0 + 1.0 land on the boundary
// without a rounding error.
SimulatedAdSettings TestSettings() {
  SimulatedAdSettings settings;
  settings.latencySeconds = 0.5f;
  settings.videoSeconds = 2.0f;
  return settings;
}

// Records every event the network raises, by name, in the order it arrives.
class SimulatedAdNetworkTest : public testing::Test {
protected:
  SimulatedAdNetworkTest() : net(TestSettings()) {
    Record(net.initializationCompleted, "init");
    auto& r = net.rewardedVideo;
    Record(r.ready, "r.ready");
    Record(r.loadFailed, "r.loadFailed");
    Record(r.opened, "r.opened");
    Record(r.closed, "r.closed");
    Record(r.showFailed, "r.showFailed");
    Record(r.rewarded, "r.rewarded");
    auto& i = net.interstitial;
    Record(i.ready, "i.ready");
    Record(i.loadFailed, "i.loadFailed");
    Record(i.opened, "i.opened");
    Record(i.showSucceeded, "i.showSucceeded");
    Record(i.showFailed, "i.showFailed");
    Record(i.closed, "i.closed");
    Record(net.banner.loaded, "b.loaded");
    Record(net.banner.loadFailed, "b.loadFailed");
  }

  // Takes an event of any signature and drops its arguments, so one list of names can hold them
  // all. The handler copies name, because the reference may be gone by the time the event fires.
  template <class... Args>
  void Record(platform::Event<Args...>& event, const std::string& name) {
    event.Add([this, name](Args...) { events.push_back(name); });
  }

  // Events raised since the last call.
  Names Take() { return std::exchange(events, {}); }

  // Leaves a rewarded video loaded and the list of events empty. It advances exactly the half
  // second of TestSettings, so it fails if earlier events were not taken first.
  void LoadRewardedAndWait() {
    net.LoadRewardedVideo();
    net.Update(0.5f);
    ASSERT_EQ(Take(), Names{"r.ready"});
  }

  SimulatedAdNetwork net;
  Names events;
};

TEST_F(SimulatedAdNetworkTest, EventsArriveOnlyInALaterUpdate) {
  // With no latency to wait for, just the rule that a call does not raise its own events can hold
  // them back.
  net.settings.latencySeconds = 0.0f;
  net.Init("a1b2c3d4");
  net.LoadRewardedVideo();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(net.IsRewardedVideoAvailable());

  // A load asked for by a handler is answered in the next frame, not the current one.
  net.rewardedVideo.ready.Add([this] { net.LoadInterstitial(); });
  // Init and the load are both due now and arrive in the order of the calls. The interstitial load
  // made by the handler has no latency either, yet it must not slip into this update.
  net.Update(0.0f);
  EXPECT_EQ(Take(), (Names{"init", "r.ready"}));
  EXPECT_TRUE(net.IsRewardedVideoAvailable());
  net.Update(0.0f);
  EXPECT_EQ(Take(), Names{"i.ready"});
}

TEST_F(SimulatedAdNetworkTest, OutcomesWaitForTheLatency) {
  net.Init("a1b2c3d4");
  net.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
  // Half of the latency, so neither outcome may show yet; the second quarter of a second reaches
  // 0.5 exactly.
  net.Update(0.25f);
  EXPECT_TRUE(Take().empty());
  net.Update(0.25f);
  EXPECT_EQ(Take(), (Names{"init", "b.loaded"}));
}

TEST_F(SimulatedAdNetworkTest, LoadOutcomesFollowTheFillSettings) {
  struct Case {
    SimulatedAdSettings::Fill fill;
    Names perLoad;  // the outcome of three loads in a row
  };
  const std::vector<Case> cases = {
      {{true, 0}, {"ready", "ready", "ready"}},
      {{true, 2}, {"loadFailed", "loadFailed", "ready"}},
      {{false, 0}, {"loadFailed", "loadFailed", "loadFailed"}},
  };
  for (const auto& c : cases) {
    SimulatedAdNetwork fresh(TestSettings());
    // The three kinds get equal settings, but each counts its own failures. With failNextLoads 2,
    // each kind fails twice and then fills, rather than the three using up one shared count.
    fresh.settings.rewarded = fresh.settings.interstitial = fresh.settings.banner = c.fill;
    Names got;
    fresh.rewardedVideo.ready.Add([&] { got.push_back("r.ready"); });
    fresh.rewardedVideo.loadFailed.Add([&](const platform::AdError&) { got.push_back("r.loadFailed"); });
    fresh.interstitial.ready.Add([&] { got.push_back("i.ready"); });
    fresh.interstitial.loadFailed.Add([&](const platform::AdError&) { got.push_back("i.loadFailed"); });
    // Recorded as "ready" although the event is called loaded, so that one word in perLoad fits
    // the three kinds.
    fresh.banner.loaded.Add([&] { got.push_back("b.ready"); });
    fresh.banner.loadFailed.Add([&](const platform::AdError&) { got.push_back("b.loadFailed"); });
    // The nine loads are made before any time passes. They fall due together in one update and
    // must come out in the order of the calls: r, i, b, three times over.
    for (int load = 0; load < 3; ++load) {
      fresh.LoadRewardedVideo();
      fresh.LoadInterstitial();
      fresh.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    }
    fresh.Update(0.5f);
    Names expected;
    for (const auto& outcome : c.perLoad) {
      for (const char* kind : {"r.", "i.", "b."}) expected.push_back(kind + outcome);
    }
    EXPECT_EQ(got, expected) << "fills " << c.fill.fills << ", failNextLoads " << c.fill.failNextLoads;
    EXPECT_EQ(fresh.Calls().rewardedLoads, 3);
    EXPECT_EQ(fresh.Calls().interstitialLoads, 3);
    EXPECT_EQ(fresh.Calls().bannerLoads, 3);
  }
}

TEST_F(SimulatedAdNetworkTest, AutoCompletedVideoReportsTheRewardInTheConfiguredOrder) {
  using Timing = SimulatedAdSettings::RewardTiming;
  const std::vector<std::pair<Timing, Names>> cases = {
      {Timing::BeforeClose, {"r.rewarded", "r.closed"}},
      {Timing::AfterClose, {"r.closed", "r.rewarded"}},
      {Timing::Never, {"r.closed"}},
  };
  for (const auto& [timing, ending] : cases) {
    net.settings.rewardTiming = timing;
    LoadRewardedAndWait();
    net.ShowRewardedVideo();
    // Showing uses up the loaded video at once, before any update, which is why every case loads
    // again.
    EXPECT_FALSE(net.IsRewardedVideoAvailable());
    EXPECT_TRUE(net.IsShowingVideo());
    // One of the two seconds: the video has opened and 2 - 1 = 1 second is left. The next update
    // ends it.
    net.Update(1.0f);
    EXPECT_EQ(Take(), Names{"r.opened"});
    EXPECT_FLOAT_EQ(net.VideoSecondsLeft(), 1.0f);
    net.Update(1.0f);
    EXPECT_EQ(Take(), ending);
    EXPECT_FALSE(net.IsShowingVideo());
  }
  EXPECT_EQ(net.Calls().rewardedShows, 3);
}

TEST_F(SimulatedAdNetworkTest, UserCloseGivesTheRewardOnlyAfterTheFullLength) {
  net.settings.autoComplete = false;
  LoadRewardedAndWait();
  net.ShowRewardedVideo();
  net.Update(1.5f);
  net.UserClose();
  EXPECT_FALSE(net.IsShowingVideo());
  // No time passes in this update; it just lets pending events arrive. With 1.5 of 2 seconds
  // watched, no reward is among them.
  net.Update(0.0f);
  EXPECT_EQ(Take(), (Names{"r.opened", "r.closed"}));

  LoadRewardedAndWait();
  net.ShowRewardedVideo();
  net.Update(3.0f);
  EXPECT_TRUE(net.IsShowingVideo());  // waits for the player at the end
  // Three seconds have passed against a length of two, so the time left stops at zero instead of
  // going to -1.
  EXPECT_FLOAT_EQ(net.VideoSecondsLeft(), 0.0f);
  net.UserClose();
  net.Update(0.0f);
  // Nothing here sets rewardTiming, so the reward before the close is the order of the default.
  EXPECT_EQ(Take(), (Names{"r.opened", "r.rewarded", "r.closed"}));
}

// A viewer who closes at once never earns the reward, even with videos that play out by themselves.
TEST_F(SimulatedAdNetworkTest, ClosingEarlyEndsTheRewardedVideoWithoutItsReward) {
  net.settings.closeRewardedEarly = true;
  LoadRewardedAndWait();
  net.ShowRewardedVideo();
  net.Update(0.0f);
  EXPECT_FALSE(net.IsShowingVideo());
  // Far beyond the two-second length, so a reward still waiting for the normal end of the video
  // would show up here.
  net.Update(5.0f);
  EXPECT_EQ(Take(), (Names{"r.opened", "r.closed"}));
}

TEST_F(SimulatedAdNetworkTest, AnExpiredVideoCannotBeShown) {
  LoadRewardedAndWait();
  net.ExpireRewardedVideo();
  EXPECT_FALSE(net.IsRewardedVideoAvailable());
  net.ShowRewardedVideo();
  net.Update(0.0f);
  // Expiring raises no event of its own; the failed show is the single entry.
  EXPECT_EQ(Take(), Names{"r.showFailed"});
}

TEST_F(SimulatedAdNetworkTest, ShowWithNothingLoadedFails) {
  net.ShowRewardedVideo();
  net.ShowInterstitial();
  EXPECT_FALSE(net.IsShowingVideo());
  net.Update(0.0f);
  EXPECT_EQ(Take(), (Names{"r.showFailed", "i.showFailed"}));
  // A show is counted even when it fails, and a failed show does not start a load by itself.
  EXPECT_EQ(net.Calls().rewardedShows, 1);
  EXPECT_EQ(net.Calls().interstitialShows, 1);
  EXPECT_EQ(net.Calls().rewardedLoads, 0);
}

TEST_F(SimulatedAdNetworkTest, InterstitialPlaysOutAndCloses) {
  net.LoadInterstitial();
  net.Update(0.5f);
  EXPECT_EQ(Take(), Names{"i.ready"});
  ASSERT_TRUE(net.IsInterstitialReady());
  net.ShowInterstitial();
  EXPECT_FALSE(net.IsInterstitialReady());
  // One second into a two-second ad: opened and showSucceeded both belong to its start, and closed
  // alone to its end.
  net.Update(1.0f);
  EXPECT_EQ(Take(), (Names{"i.opened", "i.showSucceeded"}));
  net.Update(1.0f);
  EXPECT_EQ(Take(), Names{"i.closed"});
}

TEST_F(SimulatedAdNetworkTest, BannerVisibilityFollowsTheCalls) {
  net.LoadBanner(BannerSize::Standard, BannerPosition::Top);
  net.HideBanner();  // hidden before it has even loaded
  net.Update(0.5f);
  EXPECT_EQ(Take(), Names{"b.loaded"});
  // The load still succeeds, but the earlier hide is remembered, so the banner stays out of sight
  // until DisplayBanner.
  EXPECT_FALSE(net.IsBannerVisible());
  net.DisplayBanner();
  EXPECT_TRUE(net.IsBannerVisible());
  net.DestroyBanner();
  EXPECT_FALSE(net.IsBannerVisible());

  const auto& calls = net.Calls();
  EXPECT_EQ(calls.bannerLoads, 1);
  EXPECT_EQ(calls.bannerPosition, BannerPosition::Top);
  EXPECT_EQ(calls.bannerHides, 1);
  EXPECT_EQ(calls.bannerDisplays, 1);
  EXPECT_EQ(calls.bannerDestroys, 1);
}

TEST_F(SimulatedAdNetworkTest, RecordsTheSetUpCalls) {
  net.SetClientSideCallbacks(true);
  net.ValidateIntegration();
  net.Init("a1b2c3d4");
  net.TrackNetworkState(true);
  net.OnApplicationPause(true);
  net.OnApplicationPause(false);
  const auto& calls = net.Calls();
  EXPECT_TRUE(calls.clientSideCallbacks);
  EXPECT_EQ(calls.integrationValidations, 1);
  EXPECT_EQ(calls.inits, 1);
  EXPECT_EQ(calls.appKey, "a1b2c3d4");
  EXPECT_TRUE(calls.tracksNetworkState);
  EXPECT_EQ(calls.pauses, (std::vector<bool>{true, false}));
}

TEST_F(SimulatedAdNetworkTest, IsReachableAsTheCurrentSdkUntilDestroyed) {
  {
    // The inner scope ends the network's life before the last check. Nothing detaches it by hand,
    // so its destruction has to.
    SimulatedAdNetwork attached;
    platform::AdsSdk::Attach(&attached);
    EXPECT_EQ(&platform::AdsSdk::Current(), &attached);
  }
  EXPECT_FALSE(platform::AdsSdk::IsAttached());
}

}  // namespace
