#include "engine/tween_state.h"

#include <algorithm>

#include "engine/tween_ease.h"
#include "platform/scene.h"

namespace platform {
namespace {

// Frame times add up in float steps (0.02 is a little less than 0.02), so a tween counts as
// done a microsecond early rather than a whole frame late.
constexpr double kSlack = 1e-6;

}  // namespace

TweenState::TweenState(float duration) : duration_(std::max(duration, 0.0f)) {}

void TweenState::LinkTo(GameObject& object) {
  targetAddress_ = &object;
  target_ = object.weak_from_this();
}

bool TweenState::IsLinkedTo(const GameObject& object) const { return targetAddress_ == &object; }

void TweenState::Advance(float dt) {
  if (TargetGone()) {
    ended_ = true;
    return;
  }
  elapsed_ += dt;
  if (elapsed_ + kSlack < delay) return;
  if (!started_) {
    started_ = true;
    Begin();
  }
  const double time = elapsed_ - delay;
  if (time + kSlack >= duration_) {
    Complete();
    return;
  }
  Apply(ApplyEase(ease, static_cast<float>(time / duration_)));
}

void TweenState::End(bool complete) {
  if (ended_) return;
  if (!complete || TargetGone()) {
    ended_ = true;
    return;
  }
  if (!started_) {
    started_ = true;
    Begin();
  }
  Complete();
}

void TweenState::Complete() {
  // Marked first, so that the callback sees the tween as over and cannot end it twice.
  ended_ = true;
  Finish();
  if (onComplete) onComplete();
}

}  // namespace platform
