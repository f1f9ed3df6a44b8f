// SimulatedAdNetwork: a deterministic stand-in for a real ad network, used by the headless
// runner, the tests and the desktop game (which draws its videos as an overlay).
//
// Nothing happens inside the SDK calls themselves: every outcome is queued and raised from
// Update, which the frame loop calls once per frame, so events always arrive in a later frame.
//
// Settings:
// - latencySeconds: time from Init or a load request to its event.
// - rewarded / interstitial / banner: `fills` false makes every load of that kind fail;
//   `failNextLoads` makes that many coming loads fail first, counting down as they do.
// - videoSeconds: how long a rewarded video or interstitial plays.
// - rewardTiming: whether a watched rewarded video reports its reward before or after the
//   closed event, or never (a network that drops rewards).
// - autoComplete: true plays ads out by themselves (headless); false waits for UserClose,
//   which gives the reward only once the video has run its length.
// - closeRewardedEarly: the viewer closes each rewarded video as soon as it opens, before
//   its reward, whatever autoComplete says.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads_sdk.h"

namespace platform {

struct SimulatedAdSettings {
  struct Fill {
    bool fills = true;
    int failNextLoads = 0;
  };
  enum class RewardTiming { BeforeClose, AfterClose, Never };

  float latencySeconds = 0.5f;
  Fill rewarded;
  Fill interstitial;
  Fill banner;
  float videoSeconds = 5.0f;
  RewardTiming rewardTiming = RewardTiming::BeforeClose;
  bool autoComplete = true;
  bool closeRewardedEarly = false;
};

// What the game has asked of the network so far.
struct SimulatedAdCalls {
  int inits = 0;
  std::string appKey;
  bool clientSideCallbacks = false;
  int integrationValidations = 0;
  bool tracksNetworkState = false;
  int rewardedLoads = 0;
  int rewardedShows = 0;
  int interstitialLoads = 0;
  int interstitialShows = 0;
  int bannerLoads = 0;
  platform::BannerSize bannerSize = platform::BannerSize::Standard;
  platform::BannerPosition bannerPosition = platform::BannerPosition::Bottom;
  int bannerDisplays = 0;
  int bannerHides = 0;
  int bannerDestroys = 0;
  std::vector<bool> pauses;  // every flag passed, in order
};

class SimulatedAdNetwork : public platform::AdsSdk {
public:
  explicit SimulatedAdNetwork(SimulatedAdSettings chosen = {}) : settings(chosen) {}

  void SetClientSideCallbacks(bool enabled) override;
  void ValidateIntegration() override;
  std::string Version() const override;
  void Init(const std::string& appKey) override;
  void TrackNetworkState(bool track) override;
  void LoadRewardedVideo() override;
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void ShowRewardedVideo() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override;
  void LoadBanner(platform::BannerSize size, platform::BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void OnApplicationPause(bool paused) override;

  // Advances the network's clock, plays the ad on screen and raises the events now due.
  void Update(float seconds);
  // The player closes the ad on screen; ignored when none is showing.
  void UserClose();
  // The loaded rewarded video is withdrawn, as a network does when it goes stale.
  void ExpireRewardedVideo() { rewardedAvailable_ = false; }

  // True while a rewarded video or an interstitial is on screen.
  bool IsShowingVideo() const { return showing_ != Showing::None; }
  float VideoSecondsLeft() const { return videoSecondsLeft_; }
  bool IsBannerVisible() const { return bannerLoaded_ && !bannerHidden_; }
  const SimulatedAdCalls& Calls() const { return calls_; }
  const SimulatedAdNetwork* AsSimulated() const final { return this; }

  // Read at each request, so a test may change it between calls.
  SimulatedAdSettings settings;

private:
  enum class Showing { None, Rewarded, Interstitial };

  // Decides a load's outcome now, in request order, and queues it.
  bool NextLoadFills(SimulatedAdSettings::Fill& fill);
  void Queue(double delaySeconds, std::function<void()> deliver);
  void FinishShow(bool watched);

  SimulatedAdCalls calls_;
  // Keyed by due time then request order, so events keep the order they were caused in.
  std::map<std::pair<double, std::uint64_t>, std::function<void()>> queue_;
  std::uint64_t nextSeq_ = 0;
  double now_ = 0.0;
  bool rewardedAvailable_ = false;
  bool interstitialReady_ = false;
  bool bannerLoaded_ = false;
  bool bannerHidden_ = false;
  Showing showing_ = Showing::None;
  float videoSecondsLeft_ = 0.0f;
};

}  // namespace platform
