/*
 * Takes the ad SDK through a cycle of loading, showing, reporting and loading again. Start
 * initialises the SDK, and its completion event leads to LoadAds, which registers the handlers and
 * requests the first ads. The Show methods park the caller's callback in a field, and later SDK
 * events take it out and run it through the Complete methods. Failed loads go through a bounded
 * retry. OnDestroy undoes the registrations.
 */
#include "ads/ManagerAds.h"

#include <utility>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace {

platform::AdsSdk& Sdk() { return platform::AdsSdk::Current(); }

// A failed load is retried at once while the count allows. The count is tested before it is
// raised, so each kind gets 11 automatic reloads in a run, then none.
template <class Load>
void ReloadWithinBound(int& count, Load load) {
  if (count <= 10) {
    // Raised before the load, so a failure reported from inside load() already meets the new count
    // and the nesting ends as well.
    count = count + 1;
    load();
  }
}

}  // namespace

void ManagerAds::Awake() {
  ins = this;
  platform::SceneManager::DontDestroyOnLoad(gameObject());
}

void ManagerAds::Start() {
  // InitializeAdNetwork passes appKey to Init, so it has to be filled first. A value placed there
  // earlier is overwritten.
  appKey = appKeyAndroid;
  InitializeAdNetwork();
}

void ManagerAds::OnApplicationPause(bool paused) {
  platform::Log::Write(std::string("ManagerAds: application paused: ") + (paused ? "True" : "False"));
  Sdk().OnApplicationPause(paused);
}

void ManagerAds::OnDestroy() {
  // The stored undo functions refer to events that belong to subscribedSdk_, so they run only
  // while that same SDK is attached. With another SDK, or none, they are dropped without being
  // called.
  if (platform::AdsSdk::IsAttached() && &Sdk() == subscribedSdk_)
    for (const auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
  subscribedSdk_ = nullptr;
}

template <class... Args>
void ManagerAds::Subscribe(platform::Event<Args...>& event, void (ManagerAds::*handler)(Args...)) {
  // Remembered so that OnDestroy can tell whether the events registered here still belong to the
  // current SDK.
  subscribedSdk_ = &Sdk();
  platform::Ref<ManagerAds> self = this;
  const auto id = event.Add([self, handler](Args... args) {
    if (ManagerAds* ads = self.get()) (ads->*handler)(args...);
  });
  // The event is held by reference and the id by copy, so the event must still exist when this
  // runs.
  unsubscribe_.push_back([&event, id] { event.Remove(id); });
}

void ManagerAds::InitializeAdNetwork() {
  platform::Log::Write("ManagerAds: starting the ad service");
  Sdk().SetClientSideCallbacks(true);
  platform::Log::Write("ManagerAds: validating the integration");
  Sdk().ValidateIntegration();
  platform::Log::Write("ManagerAds: engine version " + Sdk().Version());
  platform::Log::Write("ManagerAds: initialising the SDK");
  Sdk().Init(appKey);
  Sdk().TrackNetworkState(true);
  Subscribe(Sdk().initializationCompleted, &ManagerAds::SdkInitializationCompletedEvent);
}

// The first loads wait for this event; Start itself requests none.
void ManagerAds::SdkInitializationCompletedEvent() {
  platform::Log::Write("ManagerAds: SDK initialisation completed");
  LoadAds();
}

// Meant for one completion event: a second run would add another set of handlers beside the first.
void ManagerAds::LoadAds() {
  InitEventsBanner();
  InitEventsInterstitial();
  InitEventsRewardedVideo();
  LoadBanner();
  LoadInterstitial();
  LoadRewardedAd();
}

// The handlers are registered before the load is requested, so that even an immediate result finds
// them. The other two InitEvents methods keep the same order.
void ManagerAds::InitEventsBanner() {
  platform::BannerEvents& events = Sdk().banner;
  Subscribe(events.loaded, &ManagerAds::BannerOnAdLoadedEvent);
  Subscribe(events.loadFailed, &ManagerAds::BannerOnAdLoadFailedEvent);
  Subscribe(events.clicked, &ManagerAds::BannerOnAdClickedEvent);
  Subscribe(events.screenPresented, &ManagerAds::BannerOnAdScreenPresentedEvent);
  Subscribe(events.screenDismissed, &ManagerAds::BannerOnAdScreenDismissedEvent);
  Subscribe(events.leftApplication, &ManagerAds::BannerOnAdLeftApplicationEvent);
  LoadBanner();
  HideBanner();
}

void ManagerAds::InitEventsInterstitial() {
  platform::InterstitialEvents& events = Sdk().interstitial;
  Subscribe(events.ready, &ManagerAds::InterstitialOnAdReadyEvent);
  Subscribe(events.loadFailed, &ManagerAds::InterstitialOnAdLoadFailed);
  Subscribe(events.opened, &ManagerAds::InterstitialOnAdOpenedEvent);
  Subscribe(events.clicked, &ManagerAds::InterstitialOnAdClickedEvent);
  Subscribe(events.showSucceeded, &ManagerAds::InterstitialOnAdShowSucceededEvent);
  Subscribe(events.showFailed, &ManagerAds::InterstitialOnAdShowFailedEvent);
  Subscribe(events.closed, &ManagerAds::InterstitialOnAdClosedEvent);
  LoadInterstitial();
}

void ManagerAds::InitEventsRewardedVideo() {
  platform::RewardedVideoEvents& events = Sdk().rewardedVideo;
  Subscribe(events.ready, &ManagerAds::RewardedVideoOnAdReadyEvent);
  Subscribe(events.loadFailed, &ManagerAds::RewardedVideoOnAdLoadFailedEvent);
  Subscribe(events.opened, &ManagerAds::RewardedVideoOnAdOpenedEvent);
  Subscribe(events.closed, &ManagerAds::RewardedVideoOnAdClosedEvent);
  Subscribe(events.showFailed, &ManagerAds::RewardedVideoOnAdShowFailedEvent);
  Subscribe(events.rewarded, &ManagerAds::RewardedVideoOnAdRewardedEvent);
  Subscribe(events.clicked, &ManagerAds::RewardedVideoOnAdClickedEvent);
  LoadRewardedAd();
}

void ManagerAds::ShowRewarded(std::function<void(bool)> callback) {
  // Stored before the show, so that an event raised during ShowRewardedVideo already finds it.
  OnCompleteRewardMethod = std::move(callback);
  // The flag may still be true from an earlier video. Left so, it would keep an early close of
  // this one from being reported.
  receivedRewardComplete = false;
  if (Sdk().IsRewardedVideoAvailable()) {
    Sdk().ShowRewardedVideo();
    return;
  }
  LoadRewardedAd();
}

void ManagerAds::CompleteRewardedVideo(bool canAction) {
  // An outcome empties the field, so a second report for the same video ends here, as does an
  // empty callback given to ShowRewarded.
  if (!OnCompleteRewardMethod) return;
  // Run from a local copy: the callback may store a new one while it runs. The field is
  // cleared afterwards all the same, so nothing stored during the run outlives this outcome.
  const auto callback = std::exchange(OnCompleteRewardMethod, nullptr);
  callback(canAction);
  OnCompleteRewardMethod = nullptr;
}

void ManagerAds::LoadRewardedAd() { Sdk().LoadRewardedVideo(); }

// The callback is kept only when an ad is ready. Otherwise it is dropped and a load is requested,
// so a caller must not count on it to carry the game on.
void ManagerAds::ShowInterstitial(std::function<void()> callback) {
  if (Sdk().IsInterstitialReady()) {
    OnInterstitialClosed = std::move(callback);
    Sdk().ShowInterstitial();
    return;
  }
  LoadInterstitial();
}

void ManagerAds::CompleteInterstitial() {
  if (!OnInterstitialClosed) return;
  // The field is emptied before the call, as in CompleteRewardedVideo, and a callback stored
  // during the run is cleared by the last line.
  const auto callback = std::exchange(OnInterstitialClosed, nullptr);
  callback();
  OnInterstitialClosed = nullptr;
}

void ManagerAds::LoadInterstitial() { Sdk().LoadInterstitial(); }

// The position is read at each request, so a changed bannerPosition takes effect at the next
// LoadBanner.
void ManagerAds::LoadBanner() { Sdk().LoadBanner(platform::BannerSize::Standard, bannerPosition); }

void ManagerAds::ShowBanner() { Sdk().DisplayBanner(); }

void ManagerAds::HideBanner() { Sdk().HideBanner(); }

void ManagerAds::DestroyBanner() { Sdk().DestroyBanner(); }

void ManagerAds::RewardedVideoOnAdReadyEvent() {}

void ManagerAds::RewardedVideoOnAdLoadFailedEvent(const platform::AdError&) {
  // Each kind of ad has its own count, so a failing banner does not use up the retries of the
  // videos.
  ReloadWithinBound(countLoadRewardVideo, [this] { LoadRewardedAd(); });
}

void ManagerAds::RewardedVideoOnAdOpenedEvent() {}

void ManagerAds::RewardedVideoOnAdClosedEvent() {
  // After a reward the flag is true and the callback has already run with true, so nothing is
  // reported here. This relies on the reward event arriving before the close.
  if (!receivedRewardComplete) CompleteRewardedVideo(false);
  LoadRewardedAd();
}

void ManagerAds::RewardedVideoOnAdShowFailedEvent(const platform::AdError&) {}

void ManagerAds::RewardedVideoOnAdRewardedEvent(const platform::AdPlacement&) {
  // Raised before the callback, which may call ShowRewarded and reset the flag. Raised afterwards,
  // it would mark the new video as already rewarded.
  receivedRewardComplete = true;
  CompleteRewardedVideo(true);
}

void ManagerAds::RewardedVideoOnAdClickedEvent(const platform::AdPlacement&) {}

void ManagerAds::InterstitialOnAdReadyEvent() {}

void ManagerAds::InterstitialOnAdLoadFailed(const platform::AdError&) {
  ReloadWithinBound(countLoadInterside, [this] { LoadInterstitial(); });
}

void ManagerAds::InterstitialOnAdOpenedEvent() {}

void ManagerAds::InterstitialOnAdClickedEvent() {}

void ManagerAds::InterstitialOnAdShowSucceededEvent() {}

void ManagerAds::InterstitialOnAdShowFailedEvent(const platform::AdError&) {}

void ManagerAds::InterstitialOnAdClosedEvent() {
  // Normal speed returns before the callback runs, so a different scale set by the callback stays
  // in force.
  platform::Time::SetTimeScale(1);
  CompleteInterstitial();
  LoadInterstitial();
}

void ManagerAds::BannerOnAdLoadedEvent() {}

void ManagerAds::BannerOnAdLoadFailedEvent(const platform::AdError&) {
  // Once the count is used up, a failure requests nothing more and the next attempt needs a direct
  // LoadBanner call.
  ReloadWithinBound(countLoadBanner, [this] { LoadBanner(); });
}

void ManagerAds::BannerOnAdClickedEvent() {}

void ManagerAds::BannerOnAdScreenPresentedEvent() {}

void ManagerAds::BannerOnAdScreenDismissedEvent() {}

void ManagerAds::BannerOnAdLeftApplicationEvent() {}
