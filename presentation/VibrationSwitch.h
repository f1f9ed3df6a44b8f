// VibrationSwitch: the settings window's third switch, vibration on or off, shown by an on look
// and an off look like the music and effects switches, and remembered as the music is: "vibrate"
// is 1 while it is off.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene.h"

class VibrationSwitch : public platform::Component {
public:
  platform::Ref<platform::GameObject> on;
  platform::Ref<platform::GameObject> off;

  void TurnOn();
  void TurnOff();

  void Start() override;

private:
  void Show(bool vibrating);
};
