/*
 * Watches the particle system on its own object and, on the frame it goes from stopped to playing,
 * starts a linear tween that scales the parent.
 */
#include "presentation/CelebrationHop.h"

#include <cmath>

#include "platform/particles.h"
#include "platform/scene.h"

void CelebrationHop::Update() {
  const auto* burst = gameObject().GetComponent<platform::ParticleSystem>();
  const bool playing = burst && burst->isPlaying();
  const bool started = playing && !wasPlaying_;
  // Stored before the early return, so a burst that starts without a parent is used up and causes
  // no late hop.
  wasPlaying_ = playing;
  platform::Transform* cleaner = transform().parent();
  if (!started || !cleaner) return;
  hop_.Kill();
  platform::Ref<platform::GameObject> target = &cleaner->gameObject;
  hop_ = platform::Tweens::To([] { return 0.0f; },
                              [target](float t) {
                                if (!target) return;
                                // Two bounces that die away, so it ends at its own size.
                                const float stretch = kStretch * (1 - t) * std::sin(4 * 3.14159265f * t);
                                // At t = 0.125 stretch is 0.1925, so height is about 1.19 and
                                // width 0.90; at t = 0.375 it is -0.1375, the squash.
                                target->transform.SetLocalScale({1 - stretch / 2, 1 + stretch, 1 - stretch / 2});
                              },
                              1, kSeconds)
             .SetEase(platform::Ease::Linear)
             .SetTarget(cleaner->gameObject);
}
