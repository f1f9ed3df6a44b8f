#include "engine/tween_runner.h"

namespace platform {

Tween TweenRunner::Add(const std::shared_ptr<TweenState>& tween) {
  tweens_.push_back(tween);
  return Tween(tween);
}

void TweenRunner::KillTweensOf(const GameObject& object) {
  for (const auto& tween : tweens_)
    if (tween->IsLinkedTo(object)) tween->End(false);
}

void TweenRunner::KillAll() {
  for (const auto& tween : tweens_) tween->End(false);
}

void TweenRunner::OnFrame(float deltaSeconds) {
  // Tweens added by callbacks during this walk wait for the next frame; by index, because
  // adding may move the list (the tweens themselves stay put).
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.ended()) tween.Advance(deltaSeconds);
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended(); });
}

void TweenRunner::OnObjectDestroyed(GameObject& object) { KillTweensOf(object); }

}  // namespace platform
