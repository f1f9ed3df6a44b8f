/*
 * Joins two sets of counters under one key: the requests counted by the simulated network and the
 * reloads counted by the ad manager.
 */
#include "app/core/state_ads.h"

#include "ads/ManagerAds.h"
#include "engine/simulated_ad_network.h"

namespace app {

void AddAdsState(nlohmann::json& state) {
  // The attachment test comes before Current() is called below. Until the manager and the network
  // both exist, the state has no "ads" key at all, so a reader must accept its absence.
  if (!ManagerAds::ins || !platform::AdsSdk::IsAttached()) return;
  // Only the simulated network keeps count of what it was asked; the game always runs on it.
  const auto* network = dynamic_cast<const platform::SimulatedAdNetwork*>(&platform::AdsSdk::Current());
  if (!network) return;
  const ManagerAds& ads = *ManagerAds::ins;
  const platform::SimulatedAdCalls& calls = network->Calls();
  state["ads"] = {
      {"rewarded",
       {{"loads", calls.rewardedLoads},
        {"shows", calls.rewardedShows},
        {"reloads", ads.countLoadRewardVideo},
        {"ready", network->IsRewardedVideoAvailable()}}},
      {"interstitial",
       {{"loads", calls.interstitialLoads}, {"shows", calls.interstitialShows}, {"reloads", ads.countLoadInterside}}},
      {"banner", {{"loads", calls.bannerLoads}, {"shows", calls.bannerDisplays}, {"reloads", ads.countLoadBanner}}},
      {"showing", network->IsShowingVideo()}};
}

}  // namespace app
