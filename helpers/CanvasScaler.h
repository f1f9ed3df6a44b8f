// HelperDev::CanvasScaler: scales its object by the screen's aspect against the design size,
// and, once `match` is set above 0, scales its direct children down by that match.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace HelperDev {

class CanvasScaler : public platform::Component {
public:
  float baseWidth = 1280;
  float baseHeight = 720;
  float ratio = 1;
  float ratioChild = 1;
  platform::Vec3 currentScale{1, 1, 1};
  float match = 0;
  float oldMatch = 0;
  float step = 0;

  void Awake() override;
  void Update() override;
};

}  // namespace HelperDev
