// AdServices: a simulated ad network and a logging attribution SDK, attached for the life of
// a test and driven by the world's frame loop, as the game session does.
#pragma once

#include "engine/ad_network_driver.h"
#include "engine/logging_attribution.h"
#include "engine/simulated_ad_network.h"
#include "engine/world.h"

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

}  // namespace testing_support
