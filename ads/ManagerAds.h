// ManagerAds: the game's one wrapper around the advertising SDK. It survives scene changes,
// initialises the SDK at its first activation, keeps one ad of each kind loaded and plays
// rewarded videos for the rest of the game, reporting each outcome to a callback once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/component.h"

class ManagerAds : public platform::Component {
public:
  static inline platform::Ref<ManagerAds> ins;

  std::string appKeyAndroid;
  std::string appKeyIOS;
  std::string appKeyUnexpected = "unexpected_platform";
  std::string appKey;
  platform::BannerPosition bannerPosition = platform::BannerPosition::Bottom;
  bool receivedRewardComplete = false;
  std::function<void()> OnInterstitialClosed;
  std::function<void(bool)> OnCompleteRewardMethod;
  int countLoadRewardVideo = 0;
  int countLoadInterside = 0;
  int countLoadBanner = 0;

  // The callback runs at most once: true when the reward was earned, false when the video was
  // closed without it. When no video is loaded it does not run; a load is requested instead.
  void ShowRewarded(std::function<void(bool)> callback);
  void CompleteRewardedVideo(bool canAction);
  void LoadRewardedAd();
  void ShowInterstitial(std::function<void()> callback);
  void CompleteInterstitial();
  void LoadInterstitial();
  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void InitializeAdNetwork();
  void LoadAds();
  void InitEventsBanner();
  void InitEventsInterstitial();
  void InitEventsRewardedVideo();

  void SdkInitializationCompletedEvent();

  void RewardedVideoOnAdReadyEvent();
  void RewardedVideoOnAdLoadFailedEvent(const platform::AdError& error);
  void RewardedVideoOnAdOpenedEvent();
  void RewardedVideoOnAdClosedEvent();
  void RewardedVideoOnAdShowFailedEvent(const platform::AdError& error);
  void RewardedVideoOnAdRewardedEvent(const platform::AdPlacement& placement);
  void RewardedVideoOnAdClickedEvent(const platform::AdPlacement& placement);

  void InterstitialOnAdReadyEvent();
  void InterstitialOnAdLoadFailed(const platform::AdError& error);
  void InterstitialOnAdOpenedEvent();
  void InterstitialOnAdClickedEvent();
  void InterstitialOnAdShowSucceededEvent();
  void InterstitialOnAdShowFailedEvent(const platform::AdError& error);
  void InterstitialOnAdClosedEvent();

  void BannerOnAdLoadedEvent();
  void BannerOnAdLoadFailedEvent(const platform::AdError& error);
  void BannerOnAdClickedEvent();
  void BannerOnAdScreenPresentedEvent();
  void BannerOnAdScreenDismissedEvent();
  void BannerOnAdLeftApplicationEvent();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

private:
  template <class... Args>
  void Subscribe(platform::Event<Args...>& event, void (ManagerAds::*handler)(Args...));

  // Undoes each registration, so an SDK that outlives this object never calls into it.
  std::vector<std::function<void()>> unsubscribe_;
  platform::AdsSdk* subscribedSdk_ = nullptr;
};
