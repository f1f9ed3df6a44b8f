// CoinPopup: a "+100" that rises from the money counter and fades over 0.6 s for every
// coin collected. It watches the money collected today, which only coins add to.
#pragma once

#include "platform/component.h"

class CoinPopup : public platform::Component {
public:
  static constexpr float kSeconds = 0.6f;
  static constexpr float kRise = 50;

  void Start() override;
  void LateUpdate() override;

private:
  void Show(int amount);
  int collected_ = 0;
};
