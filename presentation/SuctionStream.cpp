#include "presentation/SuctionStream.h"

#include <cmath>

#include "platform/time.h"
#include "presentation/SoundManeger.h"

namespace {

constexpr float kWobbles = 3;
constexpr float kTwoPi = 6.2831853f;
// Bits lift off the top of the pile rather than out of the ground.
constexpr float kLift = 0.3f;

}  // namespace

void SuctionStream::Awake() { stream = this; }

void SuctionStream::DrawIn(const platform::Transform& pile, platform::Transform* visual) {
  streaming_ = kSeconds;
  if (particle) {
    particle->inflowFrom = pile.position() + platform::Vec3(0, kLift, 0);
    particle->Play();
  }
  if (visual) Wobble(*visual, visual->localScale());
  if (SoundManeger::Maneger) SoundManeger::Maneger->PlaySuction(SoundManeger::Maneger->CollectGatbage);
}

platform::Tween SuctionStream::Wobble(platform::Transform& visual, const platform::Vec3& restScale) {
  platform::Tweens::KillTweensOf(visual);
  platform::Transform* target = &visual;
  return platform::Tweens::To([] { return 0.0f; },
                              [target, restScale](float done) {
                                const float squash = kWobble * (1 - done) * std::sin(kTwoPi * kWobbles * done);
                                target->SetLocalScale(restScale * platform::Vec3(1 + squash, 1 - squash, 1 + squash));
                              },
                              1, kSeconds)
      .SetEase(platform::Ease::Linear)
      .SetTarget(visual.gameObject);
}

void SuctionStream::Update() {
  if (streaming_ <= 0) return;
  streaming_ -= platform::Time::DeltaTime();
  if (streaming_ > 0) return;
  // The pile is in: the stream ends with a pop.
  if (particle) particle->Stop();
  if (SoundManeger::Maneger) SoundManeger::Maneger->PlaySuction(SoundManeger::Maneger->Pop);
}
