/*
 * Runs one fill tween per enable, with fall_ keeping the handle so that a restart or a disable can
 * stop it.
 */
#include "presentation/ConfettiShower.h"

#include "platform/scene.h"

void ConfettiShower::OnEnable() {
  if (!confetti) return;
  // Emptied before the image is switched on, since an earlier run may have left the fill at 1.
  confetti->SetFillAmount(0);
  confetti->gameObject().SetActive(true);
  platform::Ref<platform::Image> image = confetti;
  fall_.Kill();
  fall_ = platform::Tweens::To([] { return 0.0f; },
                               [image](float t) {
                                 if (image) image->SetFillAmount(t);
                               },
                               1, kSeconds)
              .SetEase(platform::Ease::Linear)
              .SetTarget(confetti->gameObject())
              .OnComplete([image] {
                if (image) image->gameObject().SetActive(false);
              });
}

void ConfettiShower::OnDisable() {
  // The card can close in mid-fall, before the completion callback has hidden the image.
  fall_.Kill();
  if (confetti) confetti->gameObject().SetActive(false);
}
