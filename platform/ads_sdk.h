// AdsSdk: the advertising SDK as the game sees it — initialisation, rewarded videos,
// interstitials and banners, with their outcomes reported through events.
//
// Events are raised on the main thread during a later frame, never inside the call that
// caused them, so a handler may safely call back into the SDK.
#pragma once

#include <cassert>
#include <string>

#include "platform/event.h"

namespace platform {

class SimulatedAdNetwork;

struct AdError {
  int code = 0;
  std::string message;
};

// The reward configured for a placement on the network's side.
struct AdPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

enum class BannerSize { Standard, Large, Rectangle };
enum class BannerPosition { Top, Bottom };

struct RewardedVideoEvents {
  Event<> ready;
  Event<const AdError&> loadFailed;
  Event<> opened;
  Event<> closed;
  Event<const AdError&> showFailed;
  Event<const AdPlacement&> rewarded;
  Event<const AdPlacement&> clicked;
};

struct InterstitialEvents {
  Event<> ready;
  Event<const AdError&> loadFailed;
  Event<> opened;
  Event<> clicked;
  Event<> showSucceeded;
  Event<const AdError&> showFailed;
  Event<> closed;
};

struct BannerEvents {
  Event<> loaded;
  Event<const AdError&> loadFailed;
  Event<> clicked;
  Event<> screenPresented;
  Event<> screenDismissed;
  Event<> leftApplication;
};

class AdsSdk {
public:
  AdsSdk() = default;
  AdsSdk(const AdsSdk&) = delete;
  AdsSdk& operator=(const AdsSdk&) = delete;
  virtual ~AdsSdk() {
    if (current_ == this) current_ = nullptr;
  }

  // Rewards are only reported to the game when these are on.
  virtual void SetClientSideCallbacks(bool enabled) = 0;
  // A diagnostic of the SDK's own set-up; nothing comes back.
  virtual void ValidateIntegration() = 0;
  virtual std::string Version() const = 0;
  // Raises initializationCompleted once the SDK is ready.
  virtual void Init(const std::string& appKey) = 0;
  virtual void TrackNetworkState(bool track) = 0;

  // Ends in rewardedVideo.ready or rewardedVideo.loadFailed.
  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  // Ends in opened, rewarded and closed (in an order the network chooses), or showFailed.
  virtual void ShowRewardedVideo() = 0;

  // Ends in interstitial.ready or interstitial.loadFailed.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  // Ends in opened, showSucceeded and closed, or showFailed.
  virtual void ShowInterstitial() = 0;

  // Ends in banner.loaded or banner.loadFailed.
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void OnApplicationPause(bool paused) = 0;

  // The engine's simulated network, which keeps count of what it was asked, or null.
  virtual const SimulatedAdNetwork* AsSimulated() const { return nullptr; }

  Event<> initializationCompleted;
  RewardedVideoEvents rewardedVideo;
  InterstitialEvents interstitial;
  BannerEvents banner;

  // The SDK in use; attached by the app or a test, not owned here.
  static AdsSdk& Current() {
    assert(current_ && "no advertising SDK attached");
    return *current_;
  }
  static void Attach(AdsSdk* sdk) { current_ = sdk; }
  static bool IsAttached() { return current_ != nullptr; }

private:
  static inline AdsSdk* current_ = nullptr;
};

}  // namespace platform
