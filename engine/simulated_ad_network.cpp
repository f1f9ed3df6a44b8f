/*
 * Plays the part of an ad network on a clock that moves only in Update. Load and show requests are
 * counted, have their outcome decided at once and put a callback in one time-ordered queue; Update
 * advances the clock, may end the playing video, then raises what is due. A load's ready flag is
 * set by its queued callback, while a successful show spends that flag immediately. Rewarded
 * videos and interstitials share one showing state, so they cannot overlap; banners do not depend
 * on it.
 */
#include "engine/simulated_ad_network.h"

#include <algorithm>

namespace platform {
namespace {

const platform::AdError kNoFill{509, "no fill"};
const platform::AdError kNothingToShow{509, "no ad loaded"};
const platform::AdError kAlreadyShowing{520, "another ad is showing"};
const platform::AdPlacement kPlacement{"DefaultRewardedVideo", "Virtual Item", 1};

}  // namespace

void SimulatedAdNetwork::SetClientSideCallbacks(bool enabled) { calls_.clientSideCallbacks = enabled; }

void SimulatedAdNetwork::ValidateIntegration() { ++calls_.integrationValidations; }

std::string SimulatedAdNetwork::Version() const { return "simulated-1.0"; }

void SimulatedAdNetwork::Init(const std::string& appKey) {
  ++calls_.inits;
  calls_.appKey = appKey;
  Queue(settings.latencySeconds, [this] { initializationCompleted.Invoke(); });
}

void SimulatedAdNetwork::TrackNetworkState(bool track) { calls_.tracksNetworkState = track; }

void SimulatedAdNetwork::LoadRewardedVideo() {
  ++calls_.rewardedLoads;
  // The outcome is fixed here, but availability changes only on delivery, just before the ready
  // handlers run. A failed load leaves an already available video usable.
  if (NextLoadFills(settings.rewarded)) {
    Queue(settings.latencySeconds, [this] {
      rewardedAvailable_ = true;
      rewardedVideo.ready.Invoke();
    });
  } else {
    Queue(settings.latencySeconds, [this] { rewardedVideo.loadFailed.Invoke(kNoFill); });
  }
}

void SimulatedAdNetwork::ShowRewardedVideo() {
  ++calls_.rewardedShows;
  if (IsShowingVideo() || !rewardedAvailable_) {
    // An ad already playing takes precedence over a missing one as the reason, and a refused show
    // keeps whatever is loaded.
    const auto error = IsShowingVideo() ? kAlreadyShowing : kNothingToShow;
    Queue(0.0, [this, error] { rewardedVideo.showFailed.Invoke(error); });
    return;
  }
  rewardedAvailable_ = false;
  showing_ = Showing::Rewarded;
  videoSecondsLeft_ = settings.videoSeconds;
  Queue(0.0, [this] { rewardedVideo.opened.Invoke(); });
}

void SimulatedAdNetwork::LoadInterstitial() {
  ++calls_.interstitialLoads;
  if (NextLoadFills(settings.interstitial)) {
    Queue(settings.latencySeconds, [this] {
      interstitialReady_ = true;
      interstitial.ready.Invoke();
    });
  } else {
    Queue(settings.latencySeconds, [this] { interstitial.loadFailed.Invoke(kNoFill); });
  }
}

void SimulatedAdNetwork::ShowInterstitial() {
  ++calls_.interstitialShows;
  if (IsShowingVideo() || !interstitialReady_) {
    const auto error = IsShowingVideo() ? kAlreadyShowing : kNothingToShow;
    Queue(0.0, [this, error] { interstitial.showFailed.Invoke(error); });
    return;
  }
  interstitialReady_ = false;
  showing_ = Showing::Interstitial;
  videoSecondsLeft_ = settings.videoSeconds;
  // Both events share one queue entry, so no other queued event can come between them.
  Queue(0.0, [this] {
    interstitial.opened.Invoke();
    interstitial.showSucceeded.Invoke();
  });
}

void SimulatedAdNetwork::LoadBanner(platform::BannerSize size, platform::BannerPosition position) {
  ++calls_.bannerLoads;
  calls_.bannerSize = size;
  calls_.bannerPosition = position;
  if (NextLoadFills(settings.banner)) {
    Queue(settings.latencySeconds, [this] {
      bannerLoaded_ = true;
      banner.loaded.Invoke();
    });
  } else {
    Queue(settings.latencySeconds, [this] { banner.loadFailed.Invoke(kNoFill); });
  }
}

void SimulatedAdNetwork::DisplayBanner() {
  ++calls_.bannerDisplays;
  bannerHidden_ = false;
}

void SimulatedAdNetwork::HideBanner() {
  ++calls_.bannerHides;
  // This flag outlives loads and DestroyBanner, so a banner loaded after HideBanner stays
  // invisible until DisplayBanner.
  bannerHidden_ = true;
}

void SimulatedAdNetwork::DestroyBanner() {
  ++calls_.bannerDestroys;
  bannerLoaded_ = false;
}

void SimulatedAdNetwork::OnApplicationPause(bool paused) { calls_.pauses.push_back(paused); }

void SimulatedAdNetwork::Update(float seconds) {
  now_ += seconds;
  if (showing_ == Showing::Rewarded && settings.closeRewardedEarly) {
    FinishShow(false);
  } else if (IsShowingVideo()) {
    videoSecondsLeft_ = std::max(0.0f, videoSecondsLeft_ - seconds);
    if (settings.autoComplete && videoSecondsLeft_ <= 0.0f) FinishShow(true);
  }
  // Events queued by the handlers below wait for the next frame.
  const std::uint64_t boundary = nextSeq_;
  while (!queue_.empty()) {
    const auto it = queue_.begin();
    // Entries are sorted by due time, then sequence, so a handler's zero-delay event comes after
    // the older due ones and stopping at it holds none of them back.
    if (it->first.first > now_ || it->first.second >= boundary) break;
    const auto deliver = std::move(it->second);
    queue_.erase(it);
    deliver();
  }
}

void SimulatedAdNetwork::UserClose() {
  if (IsShowingVideo()) FinishShow(videoSecondsLeft_ <= 0.0f);
}

// With failNextLoads at 2 and fills true, two loads fail and the third fills; with fills false the
// count still runs down and later loads keep failing.
bool SimulatedAdNetwork::NextLoadFills(SimulatedAdSettings::Fill& fill) {
  if (fill.failNextLoads > 0) {
    --fill.failNextLoads;
    return false;
  }
  return fill.fills;
}

void SimulatedAdNetwork::Queue(double delaySeconds, std::function<void()> deliver) {
  queue_.emplace(std::pair{now_ + delaySeconds, nextSeq_++}, std::move(deliver));
}

void SimulatedAdNetwork::FinishShow(bool watched) {
  const Showing shown = showing_;
  // Cleared before the closing events go out, so a handler of the closed event can show another
  // loaded ad straight away.
  showing_ = Showing::None;
  videoSecondsLeft_ = 0.0f;
  if (shown == Showing::Interstitial) {
    Queue(0.0, [this] { interstitial.closed.Invoke(); });
    return;
  }
  using Timing = SimulatedAdSettings::RewardTiming;
  const bool rewards = watched && settings.rewardTiming != Timing::Never;
  const auto reward = [this] { rewardedVideo.rewarded.Invoke(kPlacement); };
  // The reward and closed events get the same due time, so the order of these Queue calls alone
  // decides which arrives first.
  if (rewards && settings.rewardTiming == Timing::BeforeClose) Queue(0.0, reward);
  Queue(0.0, [this] { rewardedVideo.closed.Invoke(); });
  if (rewards && settings.rewardTiming == Timing::AfterClose) Queue(0.0, reward);
}

}  // namespace platform
