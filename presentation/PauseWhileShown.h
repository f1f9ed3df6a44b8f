// PauseWhileShown: the game stands still while its object shows (the settings window, which
// the HUD's pause control opens): game time stops and starts again when it is put away. Taps,
// the buttons' springs and the ads run on unscaled time and go on.
#pragma once

#include "platform/component.h"

class PauseWhileShown : public platform::Component {
public:
  void OnEnable() override;
  void OnDisable() override;
};
