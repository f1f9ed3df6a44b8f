// AdServices: a simulated ad network and a logging attribution SDK, attached for the life of
// a test and driven by the world's frame loop, as the game session does; and the ad service
// started over them.
#pragma once

#include "ads/ManagerAds.h"
#include "engine/ad_network_driver.h"
#include "engine/logging_attribution.h"
#include "engine/simulated_ad_network.h"
#include "engine/world.h"
#include "tests/support/harness.h"

namespace testing_support {

class AdServices {
public:
  // Declare before the world it drives, so the world goes first and the components it tears
  // down still find the SDKs attached.
  AdServices() {
    platform::AdsSdk::Attach(&network);
    platform::AttributionSdk::Attach(&attribution);
  }
  void DriveWith(platform::World& world) { world.AddExternalSystem(driver_); }

  platform::SimulatedAdNetwork network;
  platform::LoggingAttribution attribution;

private:
  platform::AdNetworkDriver driver_{network};
};

// The ad service on its own object, run until the SDK is ready and every kind of ad has
// answered its start-up loads (at the network's default half-second latency).
inline ManagerAds& StartAdService(Harness& h, const std::string& appKey = "a1b2c3d4") {
  h.Make("ManagerAds", [&](platform::GameObject& object) { object.AddComponent<ManagerAds>().appKeyAndroid = appKey; });
  h.RunFor(1.2);
  return *ManagerAds::ins;
}

}  // namespace testing_support
