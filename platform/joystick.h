// Joystick: the on-screen joystick's axes, placeholder until the input models land.
#pragma once

namespace platform {

class Joystick {
public:
  float Horizontal() const { return horizontal_; }
  float Vertical() const { return vertical_; }
  void SetAxes(float h, float v) { horizontal_ = h; vertical_ = v; }

private:
  float horizontal_ = 0;
  float vertical_ = 0;
};

}  // namespace platform
