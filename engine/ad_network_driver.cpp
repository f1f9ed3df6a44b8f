/*
 * Passes the world's unscaled frame time to the network each frame.
 */
#include "engine/ad_network_driver.h"

#include "engine/world.h"

namespace platform {

void AdNetworkDriver::OnFrameStart(float) { network_.Update(World::Current().unscaledDeltaTime()); }

}  // namespace platform
