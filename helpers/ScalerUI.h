// ScalerUI: makes its canvas fit the design size to the screen's narrower side: by width on
// screens narrower than 16:9 (4:3 tablets, upright phones), by height on wider ones.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

class ScalerUI : public platform::Component {
public:
  float baseWidth = 1280;
  float baseHeight = 720;
  platform::Ref<platform::CanvasScaler> scaler;
  float ratio = 0;

  void Awake() override;
};
