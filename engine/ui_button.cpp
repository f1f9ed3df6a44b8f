/*
 * Shrinks a held button and eases it back after release: SetPressed returns true when a release
 * starts the spring, and Spring then has to be called every frame until it returns false.
 */
#include "engine/tween_ease.h"
#include "platform/ui.h"

namespace platform {

void Button::OnDisable() {
  pressed_ = false;
  if (shrunk_) transform().SetLocalScale(restScale_);
  shrunk_ = false;
  springing_ = -1;
}

bool Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return false;
  pressed_ = pressed;
  if (pressed) {
    // A press during the spring back finds the scale part-way, so the resting scale saved by the
    // first press is kept.
    if (!shrunk_) restScale_ = transform().localScale();
    shrunk_ = true;
    springing_ = -1;
    transform().SetLocalScale(restScale_ * kPressedScale);
    return false;
  }
  if (!shrunk_) return false;
  springing_ = 0;
  return true;
}

bool Button::Spring(float seconds) {
  if (!shrunk_ || springing_ < 0) return false;
  springing_ += seconds;
  if (springing_ >= kReleaseSeconds) {
    transform().SetLocalScale(restScale_);
    shrunk_ = false;
    springing_ = -1;
    return false;
  }
  const float back = ApplyEase(Ease::OutBack, springing_ / kReleaseSeconds);
  transform().SetLocalScale(restScale_ * (kPressedScale + (1 - kPressedScale) * back));
  return true;
}

}  // namespace platform
