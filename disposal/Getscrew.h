// Getscrew: the screw pickup indicator of the HUD; it shows itself for every screw gained.
#pragma once

#include "platform/animation.h"
#include "platform/channel.h"
#include "platform/component.h"

class Getscrew : public platform::Component {
public:
  static inline platform::Ref<Getscrew> getscrew;

  platform::Ref<platform::Animator> animatorRad;
  platform::Ref<platform::Animator> animator;

  void TurnOn();
  void TurnOff();

  void Start() override;

private:
  platform::Subscription paidIn_;
};
