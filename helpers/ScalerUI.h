// ScalerUI: makes its canvas fit its base size to the screen: by width on screens narrower than
// the base size's shape (4:3 tablets and upright phones for the whole 1280 x 720 design), by height
// on wider ones. It fits again whenever the screen changes shape, so a phone turned in play keeps
// its controls on screen.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

class ScalerUI : public platform::Component {
public:
  float baseWidth = 1280;
  float baseHeight = 720;
  platform::Ref<platform::CanvasFit> scaler;
  float ratio = 0;

  void Awake() override;
  void OnScreenResized() override { Fit(); }

private:
  void Fit();
};
