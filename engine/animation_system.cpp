/*
 * Steps the animators and then the effects, so an effect enabled by an animation event already
 * ages in the same frame.
 */
#include "engine/animation_system.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/particles.h"

namespace platform {

void AnimationSystem::Register(Animator& animator) { animators_.push_back(&animator); }

void AnimationSystem::Unregister(Animator& animator) {
  std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr));
}

void AnimationSystem::Register(ParticleSystem& effect) { effects_.push_back(&effect); }

// Removed at once, without a null slot, so an effect must not unregister from within Age.
void AnimationSystem::Unregister(ParticleSystem& effect) { std::erase(effects_, &effect); }

void AnimationSystem::OnFrame(float deltaSeconds) {
  // Animators enabled during the pass start with the next frame.
  const std::size_t count = animators_.size();
  // Goes by index because Register may move the vector's storage during the pass.
  for (std::size_t i = 0; i < count; ++i)
    if (Animator* animator = animators_[i]) animator->Advance(deltaSeconds);
  std::erase(animators_, nullptr);
  for (ParticleSystem* effect : effects_) effect->Age(deltaSeconds);
}

}  // namespace platform
