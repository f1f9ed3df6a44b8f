// BoostUI: the boost panel. Offers three boosts (wider range, speed, more capacity), each for
// a watched rewarded video; the one taken holds until the next day through its stored value.
#pragma once

#include <array>

#include "platform/component.h"

class BoostUI : public platform::Component {
public:
  static inline platform::Ref<BoostUI> BoostUIManager;

  bool turnOff = false;
  std::array<platform::Ref<platform::GameObject>, 3> icons;

  void TurnOn();
  void TurnOff();
  void BoostArea();
  void BoostSpeed();
  void BoostCapacity();
  void Area();
  void Speed();
  void Capacity();
  void CheckBoost();
  void SetIcon();
  void NextDay();

  void Awake() override;

private:
  void AfterVideo(void (BoostUI::*grant)());
  void Grant(int index, const char* key, float value);
};
