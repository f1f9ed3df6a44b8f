// Joystick: the floating on-screen joystick. A finger that lands where no UI graphic is places
// the joystick's base there; dragging moves the knob, and the offset gives the two axes.
//
//   const Joystick& stick = Joystick::Current();
//   Vec3 direction(stick.Horizontal(), 0, stick.Vertical());   // up on screen is +Vertical
//
// Screen points are pixels, origin top-left, y down (see platform/ui.h).
#pragma once

#include "platform/math.h"

namespace platform {

class Joystick {
public:
  // The current world's joystick.
  static Joystick& Current();

  // How far the knob travels from the base for a full deflection, in units of a screen whose
  // shorter side is 720 pixels, so the stick feels the same on every screen.
  float knobRadius = 80;
  // Deflections up to this fraction of the radius read as rest.
  float deadZone = 0;

  // Axes in [-1, 1] from the finger, each unless an override is set (then the override's).
  float Horizontal() const;
  float Vertical() const;
  // An override for keyboards and scripts, held until SetAxes(0, 0) hands the axes back to the
  // finger. It is not clamped: (1, 1) reads as (1, 1).
  void SetAxes(float h, float v) { override_ = Vec2(h, v); }

  void Press(Vec2 screenPoint);
  void Drag(Vec2 screenPoint);
  // Back to rest at exactly (0, 0).
  void Release();

  // For the renderer: whether a finger holds the stick, where its base and knob are (screen).
  bool held() const { return held_; }
  Vec2 basePosition() const { return base_; }
  Vec2 knobPosition() const { return knob_; }
  float RadiusInPixels() const;

private:
  Vec2 touchAxes_{0, 0};
  Vec2 override_{0, 0};
  Vec2 base_{0, 0};
  Vec2 knob_{0, 0};
  bool held_ = false;
};

}  // namespace platform
