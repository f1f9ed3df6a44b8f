/*
 * Paints a joystick into a draw list before, during and after a press, checking that it adds
 * vertices only while held and where the ring and knob land.
 */
#include "render/joystick_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/harness.h"

namespace {

using platform::Vec2;

TEST(JoystickPainterTest, DrawsTheRingAndTheClampedKnobOnlyWhileHeld) {
  testing_support::Harness h;
  platform::Joystick& stick = h.world().joystick();
  const int height = h.world().screenHeight();
  render::UiDrawList list(nullptr);

  render::PaintJoystick(stick, height, list);
  EXPECT_TRUE(list.vertices().empty());

  const float radius = stick.RadiusInPixels();
  stick.Press({100, 200});
  // Three radii to the right is past the limit, so the knob must be drawn one radius from the
  // base.
  stick.Drag({100 + 3 * radius, 200});
  render::PaintJoystick(stick, height, list);
  ASSERT_FALSE(list.vertices().empty());
  // Each circle starts with its centre vertex; the draw list's y grows upward.
  const Vec2 base = list.vertices().front().position;
  EXPECT_EQ(base, Vec2(100, static_cast<float>(height) - 200));
  // The knob's first vertex in its own colour is its centre, which gives its position directly.
  const auto knob = std::find_if(list.vertices().begin() + 1, list.vertices().end(),
                                 [&](const render::UiVertex& v) { return v.color == render::kJoystickKnob; });
  ASSERT_NE(knob, list.vertices().end());
  EXPECT_NEAR(knob->position.x, 100 + radius, 1e-3f);
  EXPECT_NEAR(knob->position.y, base.y, 1e-3f);

  stick.Release();
  list.Clear();
  render::PaintJoystick(stick, height, list);
  EXPECT_TRUE(list.vertices().empty());
}

}  // namespace
