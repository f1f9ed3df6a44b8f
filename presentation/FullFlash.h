// FullFlash: a short red flash over the whole screen at the moment the pump turns full, so
// that the player notices it while looking at the cleaner rather than at the HUD.
#pragma once

#include "platform/component.h"
#include "platform/tween.h"
#include "platform/ui.h"

class FullFlash : public platform::Component {
public:
  static constexpr float kAlpha = 0.35f;
  static constexpr float kSeconds = 0.3f;

  platform::Ref<platform::Image> overlay;

  void Start() override;
  void LateUpdate() override;

private:
  bool wasFull_ = false;
  platform::Tween fade_;
};
