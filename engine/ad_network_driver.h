// AdNetworkDriver: advances a simulated ad network from a world's frame loop. Videos run on
// the player's clock, not the game's, which may be stopped meanwhile.
#pragma once

#include "engine/engine_system.h"
#include "engine/simulated_ad_network.h"

namespace platform {

class AdNetworkDriver : public EngineSystem {
public:
  explicit AdNetworkDriver(SimulatedAdNetwork& network) : network_(network) {}
  void OnFrameStart(float) override;

private:
  SimulatedAdNetwork& network_;
};

}  // namespace platform
