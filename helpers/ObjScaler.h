// ObjScaler: scales its object by how much wider (or narrower) the screen is than the design
// size, from the scale it has at the design size.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

class ObjScaler : public platform::Component {
public:
  float baseWidth = 1280;
  float baseHeight = 720;
  float ratio = 1;
  platform::Vec3 currentScale{1, 1, 1};

  void Awake() override;
};
