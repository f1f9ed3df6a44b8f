/*
 * Hangs a dust particle system on a new child of the parent and leaves the caller to play it.
 */
#include "content/models/landing_puff.h"

namespace content {

platform::ParticleSystem& AddLandingPuff(platform::GameObject& parent) {
  platform::GameObject& object = parent.scene()->CreateObject("LandingDust", &parent.transform);
  auto& puff = object.AddComponent<platform::ParticleSystem>();
  puff.playOnAwake = false;
  puff.color = {0.92f, 0.91f, 0.87f, 0.75f};
  puff.burstCount = 7;
  puff.duration = 0.5f;
  puff.startLifetime = 0.5f;
  puff.startSpeed = 1.1f;
  puff.startSize = 0.3f;
  // Each cloud grows from 0.3 to 0.3 * 2.6 = 0.78.
  puff.endSizeScale = 2.6f;
  return puff;
}

}  // namespace content
