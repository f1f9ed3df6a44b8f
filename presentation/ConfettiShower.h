// ConfettiShower: each time its object (the day-complete card) is switched on, switches the
// confetti image on and lets it fall once through its rectangle over kSeconds (the image's fill
// amount is how far it got), then off again; the card going away takes the confetti with it.
#pragma once

#include "platform/component.h"
#include "platform/tween.h"
#include "platform/ui.h"

class ConfettiShower : public platform::Component {
public:
  static constexpr float kSeconds = 3.2f;

  platform::Ref<platform::Image> confetti;

  void OnEnable() override;
  void OnDisable() override;

private:
  platform::Tween fall_;
};
