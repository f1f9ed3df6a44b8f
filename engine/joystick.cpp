/*
 * Turns a press, drag and release into two stick axes. Press fixes the base point that Drag
 * measures from, and Release zeroes the touch axes. A non-zero override replaces both touch axes
 * together, even if one of its own is zero.
 */
#include "platform/joystick.h"

#include <algorithm>

#include "engine/world.h"

namespace platform {
namespace {

constexpr float kReferenceShortSide = 720;

bool Overridden(Vec2 axes) { return axes.x != 0 || axes.y != 0; }

}  // namespace

Joystick& Joystick::Current() { return World::Current().joystick(); }

float Joystick::Horizontal() const { return Overridden(override_) ? override_.x : touchAxes_.x; }

float Joystick::Vertical() const { return Overridden(override_) ? override_.y : touchAxes_.y; }

float Joystick::RadiusInPixels() const {
  const World& world = World::Current();
  const int shortSide = std::min(world.screenWidth(), world.screenHeight());
  // The radius scales with the shorter screen side: a knobRadius of 50 becomes 100 pixels when
  // that side is 1440.
  return knobRadius * static_cast<float>(std::max(shortSide, 1)) / kReferenceShortSide;
}

void Joystick::Press(Vec2 screenPoint) {
  held_ = true;
  base_ = knob_ = screenPoint;
  touchAxes_ = Vec2(0, 0);
}

void Joystick::Drag(Vec2 screenPoint) {
  if (!held_) return;
  const float radius = RadiusInPixels();
  if (radius <= 0) return;
  // Screen y grows downward; the stick's vertical axis grows upward.
  Vec2 axes((screenPoint.x - base_.x) / radius, (base_.y - screenPoint.y) / radius);
  const float magnitude = glm::length(axes);
  if (magnitude > 1) axes /= magnitude;
  knob_ = base_ + Vec2(axes.x, -axes.y) * radius;
  // Inside the dead zone the knob still follows the finger, but the axes read zero.
  touchAxes_ = magnitude > deadZone ? axes : Vec2(0, 0);
}

void Joystick::Release() {
  held_ = false;
  knob_ = base_;
  touchAxes_ = Vec2(0, 0);
}

}  // namespace platform
