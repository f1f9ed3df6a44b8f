// Setting: the settings panel. Its music switch is announced through TurnSound, which the
// music player follows.
#pragma once

#include "platform/component.h"
#include "platform/event.h"

class Setting : public platform::Component {
public:
  using Settings = platform::Event<bool>;
  static inline Settings TurnSound;
};
