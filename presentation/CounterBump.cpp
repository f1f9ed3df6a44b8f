#include "presentation/CounterBump.h"

#include "platform/scene.h"

void CounterBump::LateUpdate() {
  // Copied only when it changes: this runs every frame.
  if (!value || (seen_ && value->text == shown_)) return;
  const bool changed = seen_;
  seen_ = true;
  shown_ = value->text;
  if (!changed) return;
  platform::Transform& counter = transform();
  bump_.Kill();
  counter.SetLocalScale({kScale, kScale, 1});
  bump_ = platform::Tweens::Scale(counter, platform::Vec3(1, 1, 1), kSeconds);
}
