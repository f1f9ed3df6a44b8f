// Dustbox: a drop zone. Bags jump straight into it, with no cart and no waiting, and the
// cleaned mass is released as money at once.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"

class Dustbox : public platform::Component {
public:
  platform::Ref<platform::GameObject> BagTargetPoint;

  void OnTriggerEnter(platform::Collider& other) override;
};
