// Day: the day label of the HUD, "DAY " and the day number; counts the finished days.
#pragma once

#include "flow/DayComplete.h"
#include "platform/animation.h"
#include "platform/component.h"
#include "platform/ui.h"

class Day : public platform::Component {
public:
  static inline platform::Ref<Day> Maneger;

  int daytotal = 0;
  platform::Ref<DayComplete> dayComplete;
  platform::Ref<platform::Animator> animator;

  void NextDay();
  void DayOff();

  void Awake() override;

private:
  void ShowLabel();
};
