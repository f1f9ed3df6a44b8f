// Paints the floating joystick while a finger holds it: a faint ring where the finger landed
// and the knob where it is now.
#pragma once

#include "platform/joystick.h"
#include "render/ui_draw_list.h"

namespace render {

inline constexpr platform::Color kJoystickBase{1, 1, 1, 0.22f};
inline constexpr platform::Color kJoystickKnob{1, 1, 1, 0.6f};
// The knob's radius as a fraction of the stick's travel.
inline constexpr float kKnobFraction = 0.45f;

// screenHeight turns the stick's top-left screen points into the draw list's bottom-left ones.
void PaintJoystick(const platform::Joystick& stick, int screenHeight, UiDrawList& out);

}  // namespace render
