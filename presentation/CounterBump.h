// CounterBump: makes a HUD counter jump to 1.2 times its size and shrink back over 0.12 s
// each time its number changes, so that earning is seen from the corner of the eye.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/tween.h"
#include "platform/ui.h"

class CounterBump : public platform::Component {
public:
  static constexpr float kScale = 1.2f;
  static constexpr float kSeconds = 0.12f;

  platform::Ref<platform::Text> value;

  void LateUpdate() override;

private:
  // The first text seen is the loaded balance: showing it is no change.
  bool seen_ = false;
  std::string shown_;
  platform::Tween bump_;
};
