/*
 * Drives the ManagerAds service against a simulated ad network and checks what it asks of the SDK
 * and what its callers hear back. A test typically adjusts the network, boots the service, shows
 * or loads an ad and lets simulated time pass; the network's call counters and the log then tell
 * what happened. Settings that concern start-up must be changed before Boot, because Boot already
 * runs the first loads.
 */
#include "ads/ManagerAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/time.h"
#include "tests/support/ad_services.h"

namespace {

using platform::SimulatedAdCalls;
using platform::SimulatedAdSettings;

// The ad service on its own object, over the simulated network with half-second loads and
// two-second videos that play out by themselves.
class ManagerAdsTest : public testing::Test {
protected:
  ManagerAdsTest() {
    network().settings.latencySeconds = 0.5f;
    network().settings.videoSeconds = 2.0f;
    services.DriveWith(h.world());
  }

  // Creates the service and runs until each kind of ad has answered its start-up loads.
  ManagerAds& Boot() { return testing_support::StartAdService(h); }

  // The returned callback holds a reference to the vector, so the vector must outlive every frame
  // in which the service may still call it.
  std::function<void(bool)> Record(std::vector<bool>& into) {
    return [&into](bool rewarded) { into.push_back(rewarded); };
  }

  platform::SimulatedAdNetwork& network() { return services.network; }
  const SimulatedAdCalls& calls() { return services.network.Calls(); }

  // Members are destroyed in reverse order, so the world in h goes first, while the network that
  // was driven with it still exists.
  testing_support::AdServices services;
  testing_support::Harness h;
};

TEST_F(ManagerAdsTest, FirstActivationInitialisesTheSdkAndReadinessLoadsEachKindTwice) {
  h.Make("ManagerAds",
         [](platform::GameObject& object) { object.AddComponent<ManagerAds>().appKeyAndroid = "a1b2c3d4"; });
  h.Frame(0.1);
  EXPECT_EQ(platform::Log::Lines(),
            (std::vector<std::string>{"ManagerAds: starting the ad service", "ManagerAds: validating the integration",
                                      "ManagerAds: engine version simulated-1.0", "ManagerAds: initialising the SDK"}));
  EXPECT_EQ(ManagerAds::ins->appKey, "a1b2c3d4");
  EXPECT_EQ(calls().appKey, "a1b2c3d4");
  EXPECT_EQ(calls().inits, 1);
  EXPECT_TRUE(calls().clientSideCallbacks);
  EXPECT_EQ(calls().integrationValidations, 1);
  EXPECT_TRUE(calls().tracksNetworkState);
  EXPECT_EQ(calls().rewardedLoads, 0);  // nothing is asked for before the SDK is ready

  // The first frame took 0.1 seconds, too short for the simulated initialisation; this stretch
  // lets it finish.
  h.RunFor(0.5);
  EXPECT_TRUE(h.Logged("ManagerAds: SDK initialisation completed"));
  EXPECT_EQ(calls().rewardedLoads, 2);
  EXPECT_EQ(calls().interstitialLoads, 2);
  EXPECT_EQ(calls().bannerLoads, 2);
  EXPECT_EQ(calls().bannerPosition, platform::BannerPosition::Bottom);
  EXPECT_EQ(calls().bannerHides, 1);
}

TEST_F(ManagerAdsTest, SurvivesASceneChangeWithoutStartingAgain) {
  Boot();
  platform::SceneManager::Register("AdsElsewhere", [](platform::Scene& scene) { scene.CreateObject("Other"); });
  h.LoadScene("AdsElsewhere");
  h.RunFor(1.0);
  ASSERT_TRUE(ManagerAds::ins);
  EXPECT_EQ(calls().inits, 1);
  // An instance that is still set could have lost its link to the network with the old scene, so a
  // whole video is played to show that the service works.
  std::vector<bool> outcomes;
  ManagerAds::ins->ShowRewarded(Record(outcomes));
  h.RunFor(3.0);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
}

// One behaviour of the network and what ShowRewarded must make of it; arrange runs after Boot,
// when the start-up loads have been answered.
struct RewardedCase {
  const char* name;
  void (*arrange)(platform::SimulatedAdNetwork&);
  std::vector<bool> outcomes;  // what the callback received, in order
  int shows;
  bool stillStored;  // the callback waits for a later show
};

class ManagerAdsRewardedTest : public ManagerAdsTest, public testing::WithParamInterface<RewardedCase> {};

// Whatever the video does, the callback runs at most once, and the next video is asked for.
TEST_P(ManagerAdsRewardedTest, TheCallbackHearsTheOutcomeOnce) {
  ManagerAds& ads = Boot();
  GetParam().arrange(network());
  std::vector<bool> outcomes;
  ads.ShowRewarded(Record(outcomes));
  h.RunFor(3.0);
  // For RewardAfterTheClose the list must hold a single false: the close settles the result, and
  // the later reward may not add a second entry.
  EXPECT_EQ(outcomes, GetParam().outcomes);
  EXPECT_EQ(calls().rewardedShows, GetParam().shows);
  // Two start-up loads plus one more: a finished show requests the next video, and in the
  // Unavailable case the attempt to show requests it.
  EXPECT_EQ(calls().rewardedLoads, 3);
  EXPECT_EQ(ads.OnCompleteRewardMethod != nullptr, GetParam().stillStored);
}

using Timing = SimulatedAdSettings::RewardTiming;
using Net = platform::SimulatedAdNetwork;
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ManagerAdsRewardedTest,
    testing::Values(
        RewardedCase{"Watched", [](Net&) {}, {true}, 1, false},
        RewardedCase{
            "RewardAfterTheClose", [](Net& n) { n.settings.rewardTiming = Timing::AfterClose; }, {false}, 1, false},
        RewardedCase{"RewardNeverReported", [](Net& n) { n.settings.rewardTiming = Timing::Never; }, {false}, 1, false},
        RewardedCase{"ClosedEarly", [](Net& n) { n.settings.closeRewardedEarly = true; }, {false}, 1, false},
        RewardedCase{"Unavailable", [](Net& n) { n.ExpireRewardedVideo(); }, {}, 0, true}),
    [](const testing::TestParamInfo<RewardedCase>& info) { return info.param.name; });

TEST_F(ManagerAdsTest, AfterAnUnavailableVideoOnlyTheNextCallbackCanRun) {
  ManagerAds& ads = Boot();
  network().ExpireRewardedVideo();
  std::vector<bool> first;
  std::vector<bool> second;
  ads.ShowRewarded(Record(first));
  h.RunFor(1.0);  // the load it asked for arrives
  // Replaces the stored callback: the first one is still waiting here and must not run along with
  // the second.
  ads.ShowRewarded(Record(second));
  h.RunFor(3.0);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<bool>{true});
}

// Pointers to members let one test body serve each kind of ad: a row carries the kind's fill
// setting, retry counter, load count and load method.
struct ReloadCase {
  const char* name;
  SimulatedAdSettings::Fill SimulatedAdSettings::*fill;
  int ManagerAds::*counter;
  int SimulatedAdCalls::*loads;
  void (ManagerAds::*load)();
};

class ManagerAdsReloadTest : public ManagerAdsTest, public testing::WithParamInterface<ReloadCase> {};

// Every load of the kind fails: the two start-up loads plus 11 automatic reloads, then the
// kind is left alone, while loads asked for by other operations still go out unretried.
TEST_P(ManagerAdsReloadTest, FailedLoadsAreRetriedElevenTimesPerRun) {
  const ReloadCase& c = GetParam();
  // Without latency the failures come back at once, so the whole chain of retries is over when
  // Boot returns. Latency and fill must both be set before the start-up loads go out.
  network().settings.latencySeconds = 0.0f;
  (network().settings.*c.fill).fills = false;
  ManagerAds& ads = Boot();
  EXPECT_EQ(ads.*c.counter, 11);
  EXPECT_EQ(calls().*c.loads, 13);

  (ads.*c.load)();
  h.RunFor(1.0);
  // 13 + 1: this load fails too, but with the counter already at 11 it sets off no further one.
  EXPECT_EQ(calls().*c.loads, 14);
  EXPECT_EQ(ads.*c.counter, 11);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ManagerAdsReloadTest,
    testing::Values(ReloadCase{"Rewarded", &SimulatedAdSettings::rewarded, &ManagerAds::countLoadRewardVideo,
                               &SimulatedAdCalls::rewardedLoads, &ManagerAds::LoadRewardedAd},
                    ReloadCase{"Interstitial", &SimulatedAdSettings::interstitial, &ManagerAds::countLoadInterside,
                               &SimulatedAdCalls::interstitialLoads, &ManagerAds::LoadInterstitial},
                    ReloadCase{"Banner", &SimulatedAdSettings::banner, &ManagerAds::countLoadBanner,
                               &SimulatedAdCalls::bannerLoads, &ManagerAds::LoadBanner}),
    [](const testing::TestParamInfo<ReloadCase>& info) { return info.param.name; });

TEST_F(ManagerAdsTest, AnInterstitialCallbackRunsOnceWhenItCloses) {
  ManagerAds& ads = Boot();
  int runs = 0;
  // Starts away from 1, so the check below shows the service setting the scale rather than finding
  // it there.
  platform::Time::SetTimeScale(0.5f);
  ads.ShowInterstitial([&] { ++runs; });
  h.RunFor(3.0);
  EXPECT_EQ(runs, 1);
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
  EXPECT_EQ(calls().interstitialLoads, 3);  // the next one is asked for at the close
}

TEST_F(ManagerAdsTest, AnInterstitialThatIsNotReadyDropsTheCallbackAndAsksForOne) {
  network().settings.interstitial.fills = false;
  ManagerAds& ads = Boot();
  // Failed start-up loads are retried, so the count is not a fixed 2 at this point and the test
  // measures from here.
  const int loads = calls().interstitialLoads;
  ads.ShowInterstitial([] { FAIL() << "a dropped callback ran"; });
  EXPECT_EQ(calls().interstitialLoads, loads + 1);
  EXPECT_EQ(calls().interstitialShows, 0);
  // The callback is not kept for a later show, unlike that of an unavailable rewarded video.
  EXPECT_EQ(ads.OnInterstitialClosed, nullptr);
}

TEST_F(ManagerAdsTest, TellsTheSdkOfEveryPauseAndResume) {
  Boot();
  // No frame runs before the checks, so each change must reach the SDK within SetPaused itself.
  h.world().SetPaused(true);
  h.world().SetPaused(false);
  EXPECT_EQ(calls().pauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(h.Logged("ManagerAds: application paused: True"));
  EXPECT_TRUE(h.Logged("ManagerAds: application paused: False"));
}

}  // namespace
