/*
 * Turns a held stick into two circles, base then knob, both sized from its pixel radius; otherwise
 * adds nothing.
 */
#include "render/joystick_painter.h"

namespace render {

void PaintJoystick(const platform::Joystick& stick, int screenHeight, UiDrawList& out) {
  if (!stick.held()) return;
  // With a height of 800, y = 100 becomes 700.
  const auto flip = [screenHeight](platform::Vec2 p) {
    return platform::Vec2(p.x, static_cast<float>(screenHeight) - p.y);
  };
  const float radius = stick.RadiusInPixels();
  out.AddCircle(flip(stick.basePosition()), radius, kJoystickBase);
  out.AddCircle(flip(stick.knobPosition()), radius * kKnobFraction, kJoystickKnob);
}

}  // namespace render
