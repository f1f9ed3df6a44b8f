#include "app/state/state_ads.h"

#include "ads/ManagerAds.h"
#include "engine/simulated_ad_network.h"

namespace app {
namespace {

// Opens the kind's object; the caller adds what else it has and closes it.
void BeginKind(JsonOut& out, const char* name, int loads, int shows, int reloads) {
  out.Key(name);
  out.BeginObject();
  out.Member("loads", loads);
  out.Member("shows", shows);
  out.Member("reloads", reloads);
}

}  // namespace

void AddAdsState(JsonOut& out) {
  if (!ManagerAds::ins || !platform::AdsSdk::IsAttached()) return;
  // Only the simulated network keeps count of what it was asked; the game always runs on it.
  const auto* network = platform::AdsSdk::Current().AsSimulated();
  if (!network) return;
  const ManagerAds& ads = *ManagerAds::ins;
  const platform::SimulatedAdCalls& calls = network->Calls();
  out.Key("ads");
  out.BeginObject();
  BeginKind(out, "rewarded", calls.rewardedLoads, calls.rewardedShows, ads.countLoadRewardVideo);
  out.Member("ready", network->IsRewardedVideoAvailable());
  out.EndObject();
  BeginKind(out, "interstitial", calls.interstitialLoads, calls.interstitialShows, ads.countLoadInterside);
  out.EndObject();
  BeginKind(out, "banner", calls.bannerLoads, calls.bannerDisplays, ads.countLoadBanner);
  out.EndObject();
  out.Member("showing", network->IsShowingVideo());
  out.EndObject();
}

}  // namespace app
