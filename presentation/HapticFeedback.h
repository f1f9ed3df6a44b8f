// HapticFeedback: a short, light vibration for a coin picked up, the pump turning full, an
// upgrade bought and the day completed, unless the player switched vibration off in the settings
// window (stored under "vibrate", 1 for off). It watches what it answers once a frame and changes
// nothing in it.
#pragma once

#include "platform/component.h"

class HapticFeedback : public platform::Component {
public:
  static constexpr int kCoinMs = 12;
  static constexpr int kFullMs = 40;
  static constexpr int kBuyMs = 25;
  static constexpr int kDayCompleteMs = 60;

  static bool On();

  void Start() override;
  void LateUpdate() override;

private:
  struct Seen {
    int collected = 0;
    bool full = false;
    int upgrades = 0;
    int dayComplete = 0;
  };
  static Seen Now();
  Seen seen_;
};
