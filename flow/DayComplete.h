// DayComplete: the day-complete panel. Each showing plays the fanfare and the panel's
// animations; its control moves the player on to the next-day panel.
#pragma once

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/ui.h"

class DayComplete : public platform::Component {
public:
  platform::Ref<platform::GameObject> Nextday;
  platform::Ref<platform::Text> daytxt;
  platform::Ref<platform::Animator> animRadiation;

  void Daycomplete();
  void NextDay();

  void OnEnable() override { Daycomplete(); }
};
