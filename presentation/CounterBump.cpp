#include "presentation/CounterBump.h"

#include "platform/scene.h"

void CounterBump::LateUpdate() {
  if (!value) return;
  const bool changed = seen_ && value->text != shown_;
  seen_ = true;
  shown_ = value->text;
  if (!changed) return;
  platform::Transform& counter = transform();
  bump_.Kill();
  counter.SetLocalScale({kScale, kScale, 1});
  bump_ = platform::Tweens::Scale(counter, platform::Vec3(1, 1, 1), kSeconds);
}
