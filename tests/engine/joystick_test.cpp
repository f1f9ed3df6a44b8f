/*
 * Feeds the on-screen stick with presses, drags and releases in screen pixels and reads back its
 * axes, knob position and held state. A press sets the base, and later drags are measured from it
 * against a radius that scales with the screen. Each test works on the object that
 * Joystick::Current() returns while the fixture's harness is alive.
 */
#include "platform/joystick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

using platform::Joystick;
using platform::Vec2;

namespace {

// At 1280 x 720 a radius of 100 is 100 pixels.
class JoystickTest : public ::testing::Test {
protected:
  // The harness is declared before the stick, so it already exists when Joystick::Current() is
  // called.
  JoystickTest() { stick.knobRadius = 100; }
  testing_support::Harness h;
  Joystick& stick = Joystick::Current();
};

struct DragCase {
  std::string name;
  Vec2 finger;
  Vec2 axes;
  Vec2 knob;
};

TEST_F(JoystickTest, FingerOffsetOverRadiusGivesTheAxesClampedToTheUnitCircle) {
  const Vec2 base(400, 300);
  // One over the square root of two: the finger at (600, 100) is 283 pixels from the base, and
  // clamping to 100 leaves 70.7 along each axis.
  const float d = 0.70710678f;
  const std::vector<DragCase> cases = {
      {"at the base", {400, 300}, {0, 0}, {400, 300}},
      {"half right", {450, 300}, {0.5f, 0}, {450, 300}},
      {"half up is positive vertical", {400, 250}, {0, 0.5f}, {400, 250}},
      {"full down", {400, 400}, {0, -1}, {400, 400}},
      {"beyond the radius", {700, 300}, {1, 0}, {500, 300}},
      {"beyond on the diagonal", {600, 100}, {d, d}, {400 + 100 * d, 300 - 100 * d}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stick.Press(base);
    stick.Drag(c.finger);
    EXPECT_NEAR(stick.Horizontal(), c.axes.x, 1e-5f);
    EXPECT_NEAR(stick.Vertical(), c.axes.y, 1e-5f);
    EXPECT_NEAR(stick.knobPosition().x, c.knob.x, 1e-3f);
    EXPECT_NEAR(stick.knobPosition().y, c.knob.y, 1e-3f);
    EXPECT_TRUE(stick.held());
    stick.Release();
    EXPECT_EQ(stick.Horizontal(), 0.0f);
    EXPECT_EQ(stick.Vertical(), 0.0f);
    EXPECT_FALSE(stick.held());
  }
}

TEST_F(JoystickTest, RadiusFollowsTheScreensShorterSide) {
  h.world().SetScreenSize(2340, 1080);
  // 1080 / 720 = 1.5 times the set radius of 100, so the drag of 75 pixels below is half
  // deflection.
  EXPECT_FLOAT_EQ(stick.RadiusInPixels(), 150);
  stick.Press({1000, 500});
  stick.Drag({1075, 500});
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
}

TEST_F(JoystickTest, DeadZoneReadsSmallDeflectionsAsRest) {
  stick.deadZone = 0.2f;
  stick.Press({400, 300});
  stick.Drag({415, 300});
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  stick.Drag({430, 300});
  // The zone cuts off without rescaling: 30 of 100 pixels still reads 0.3, while 15 pixels, below
  // 0.2, reads zero.
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.3f);
}

TEST_F(JoystickTest, OverrideWinsUntilSetBackToZero) {
  stick.Press({400, 300});
  stick.Drag({450, 300});
  stick.SetAxes(1, 1);
  EXPECT_EQ(stick.Horizontal(), 1.0f);
  EXPECT_EQ(stick.Vertical(), 1.0f);
  // Zero on both axes ends the override, and the drag of 50 pixels still in progress shows through
  // again.
  stick.SetAxes(0, 0);
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
  EXPECT_EQ(stick.Vertical(), 0.0f);
}

}  // namespace
