// AnimationSystem: advances every live animator and ages every live particle effect once
// per frame, after the timed routines and tweens.
#pragma once

#include <vector>

#include "engine/engine_system.h"

namespace platform {

class Animator;
class ParticleSystem;

class AnimationSystem : public EngineSystem {
public:
  // Called by the components as they are enabled and disabled or destroyed.
  void Register(Animator& animator);
  void Unregister(Animator& animator);
  void Register(ParticleSystem& effect);
  void Unregister(ParticleSystem& effect);

  void OnFrame(float deltaSeconds) override;

  // The live effects, for the renderer.
  const std::vector<ParticleSystem*>& particleSystems() const { return effects_; }

private:
  // Unregistering an animator leaves a null slot, so a pass can go on while events switch
  // animators off; the slots are dropped after the pass.
  std::vector<Animator*> animators_;
  std::vector<ParticleSystem*> effects_;
};

}  // namespace platform
