// CelebrationHop: on the day's celebration burst, makes the cleaner (the burst's parent) bounce
// twice, stretching up and squashing down, back to its own shape at the end.
#pragma once

#include "platform/component.h"
#include "platform/tween.h"

class CelebrationHop : public platform::Component {
public:
  static constexpr float kSeconds = 0.9f;
  // The first bounce's stretch, as a fraction of the height; the second is smaller.
  static constexpr float kStretch = 0.22f;

  void Update() override;

private:
  bool wasPlaying_ = false;
  platform::Tween hop_;
};
