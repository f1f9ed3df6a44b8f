// Full: the indicator shown while the pump is full; turning it on or off also switches
// the look of the pump and vacuum models.
#pragma once

#include "platform/animation.h"
#include "platform/component.h"

class Full : public platform::Component {
public:
  static inline platform::Ref<Full> full;

  bool isfull = false;
  platform::Ref<platform::Animator> animator;

  void TurnOn();
  void TurnOff();
  void FullOff();

  void Awake() override;
};
