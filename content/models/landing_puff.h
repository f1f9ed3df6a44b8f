// The puff of dust where a bag lands: a few soft grey-white clouds that swell and fade.
#pragma once

#include "platform/particles.h"
#include "platform/scene.h"

namespace content {

// A child of parent, still until played.
platform::ParticleSystem& AddLandingPuff(platform::GameObject& parent);

}  // namespace content
