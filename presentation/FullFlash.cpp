#include "presentation/FullFlash.h"

#include "cleaning/Full.h"

namespace {

bool IsFull() { return Full::full && Full::full->isfull; }

}  // namespace

// A game loaded with the pump already full shows the sign without a flash.
void FullFlash::Start() { wasFull_ = IsFull(); }

void FullFlash::LateUpdate() {
  const bool full = IsFull();
  const bool turnedFull = full && !wasFull_;
  wasFull_ = full;
  if (!turnedFull || !overlay) return;
  fade_.Kill();
  overlay->color.a = kAlpha;
  platform::Ref<platform::Image> image = overlay;
  fade_ = platform::Tweens::To([] { return kAlpha; },
                               [image](float alpha) {
                                 if (image) image->color.a = alpha;
                               },
                               0, kSeconds)
              .SetTarget(gameObject());
}
