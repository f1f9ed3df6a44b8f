/*
 * Feeds hand-built SDL events to DesktopInput and checks what reaches the joystick and a button of
 * a test scene. The fixture's window has two pixels per window unit, so mouse points are doubled
 * on their way to the game, while finger positions are fractions scaled by the pixel size. The
 * tests follow a press from start to release, and check who owns it when fingers, keys, a press
 * capture or a cover compete.
 */
#include "app/desktop/desktop_input.h"

#include <gtest/gtest.h>

#include "engine/ui_system.h"
#include "platform/joystick.h"
#include "tests/support/harness.h"

namespace {

using platform::Vec2;

// Mouse positions are in window units. SDL_TOUCH_MOUSEID as `which` marks an event that SDL made
// from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// x and y run from 0 to 1 across the window; the id ties later motion and release to their press.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = key;
  return e;
}

class DesktopInputTest : public ::testing::Test {
protected:
  DesktopInputTest() : game_(h_.world()), input_(game_) {
    // A high-DPI window: 640 x 360 window units over 1280 x 720 pixels.
    input_.SetSizes(640, 360, 1280, 720);
  }
  // A 200 x 200 button in the middle of the 1280 x 720 screen: window point (320, 180).
  void AddButton() {
    h_.Make("Canvas", [&](platform::GameObject& o) {
      o.AddComponent<platform::Canvas>();
      platform::GameObject& go = h_.scene().CreateObject("Go", &o.transform);
      auto& rect = go.AddComponent<platform::RectTransform>();
      rect.sizeDelta = {200, 200};
      go.AddComponent<platform::Image>();
      go.AddComponent<platform::Button>().onClick.push_back([&] { ++clicks_; });
    });
  }
  platform::Joystick& stick() { return h_.world().joystick(); }
  Vec2 axes() { return {stick().Horizontal(), stick().Vertical()}; }

  // Declaration order matters: game_ is built from h_'s world and input_ from game_, and they are
  // destroyed in reverse.
  testing_support::Harness h_;
  app::GameInput game_;
  app::DesktopInput input_;
  int clicks_ = 0;
};

TEST_F(DesktopInputTest, MouseDragSteersTheFloatingStickAndReleaseRestsItExactly) {
  // The radius is in pixels, and two pixels make one window unit.
  const float radiusInWindow = stick().RadiusInPixels() / 2;
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 120));
  ASSERT_TRUE(stick().held());
  // The stick's base appears where the press lands: (100, 120) in the window is (200, 240) in
  // pixels.
  EXPECT_EQ(stick().basePosition(), Vec2(200, 240));

  struct Case {
    float dx, dy;  // window units from the press
    Vec2 expected;
  };
  // One radius right gives full deflection, half a radius up gives 0.5 because window y grows
  // downward while the axis grows upward, and three radii left is held at -1.
  for (const Case c : {Case{radiusInWindow, 0, {1, 0}}, Case{0, -radiusInWindow / 2, {0, 0.5f}},
                       Case{-3 * radiusInWindow, 0, {-1, 0}}}) {
    // The cast drops fractions of a window unit, hence the wide 0.02 tolerance below.
    input_.Handle(Mouse(SDL_MOUSEMOTION, static_cast<int>(100 + c.dx), static_cast<int>(120 + c.dy)));
    EXPECT_NEAR(axes().x, c.expected.x, 0.02f) << c.dx << " " << c.dy;
    EXPECT_NEAR(axes().y, c.expected.y, 0.02f) << c.dx << " " << c.dy;
  }
  input_.Handle(Mouse(SDL_MOUSEBUTTONUP, 40, 120));
  EXPECT_FALSE(stick().held());
  EXPECT_EQ(axes(), Vec2(0, 0));
}

TEST_F(DesktopInputTest, FingersArriveAsFractionsAndTheirMouseCopiesAreIgnored) {
  input_.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  // Half of 1280 and half of 720.
  EXPECT_EQ(stick().basePosition(), Vec2(640, 360));
  // SDL's mouse copy of the same finger must not press a second time.
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(stick().basePosition(), Vec2(640, 360));
  // Moving up by one radius, as a fraction of the 720-pixel height, is full deflection; nothing is
  // rounded here, so the tolerance is tight.
  input_.Handle(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f - stick().RadiusInPixels() / 720));
  EXPECT_NEAR(axes().y, 1, 1e-4f);
  input_.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.4f));
  EXPECT_EQ(axes(), Vec2(0, 0));
}

TEST_F(DesktopInputTest, KeysHoldTheAxesWhileDownWithDiagonalsNoFasterThanStraight) {
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  EXPECT_EQ(axes(), Vec2(0, 1));
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
  // Up and right together have length 1, so each axis is 1/√2, or 0.7071.
  EXPECT_NEAR(axes().x, 0.7071f, 1e-4f);
  EXPECT_NEAR(axes().y, 0.7071f, 1e-4f);
  // Left and right cancel while both are down, leaving W alone.
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  EXPECT_EQ(axes(), Vec2(0, 1));
  // The keys get no key-up events here; ReleaseKeys alone must bring the axes to rest.
  game_.ReleaseKeys();
  EXPECT_EQ(axes(), Vec2(0, 0));

  // Keys that do not steer leave a script's steering alone.
  stick().SetAxes(0.5f, 0);
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_F3));
  input_.Handle(Key(SDL_KEYUP, SDL_SCANCODE_F3));
  EXPECT_EQ(axes(), Vec2(0.5f, 0));
}

TEST_F(DesktopInputTest, ControlsTakeTheirTapsAndACapturedPressReachesNothing) {
  AddButton();
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 320, 180));
  // The button took the press, so the stick was not grabbed.
  EXPECT_FALSE(stick().held());
  input_.Handle(Mouse(SDL_MOUSEBUTTONUP, 320, 180));
  EXPECT_EQ(clicks_, 1);

  // A capture that returns true keeps the press from the button at (320, 180) as well as from the
  // open ground at (20, 20), so the count stays at 1.
  game_.SetPressCapture([](Vec2) { return true; });
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 320, 180));
  input_.Handle(Mouse(SDL_MOUSEBUTTONUP, 320, 180));
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(stick().held());
}

// One finger steers while a second taps a control or lands on the ground; either may lift first.
class DesktopInputTwoFingerTest : public DesktopInputTest, public ::testing::WithParamInterface<bool> {};

// Finger 1 steers throughout, finger 2 taps the button and finger 3 rests on open ground; the
// parameter decides whether finger 1 or finger 3 lifts first.
TEST_P(DesktopInputTwoFingerTest, ASecondFingerNeitherMovesTheStickNorKeepsItFromRest) {
  const bool steeringFingerLiftsFirst = GetParam();
  AddButton();
  const float radius = stick().RadiusInPixels();
  input_.Handle(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f));
  // One radius to the right, as a fraction of the 1280-pixel width, is full deflection.
  input_.Handle(Finger(SDL_FINGERMOTION, 1, 0.25f + radius / 1280, 0.75f));
  ASSERT_NEAR(axes().x, 1, 1e-4f);

  // A tap on the button clicks it and leaves the stick where the first finger has it.
  input_.Handle(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
  input_.Handle(Finger(SDL_FINGERUP, 2, 0.5f, 0.5f));
  EXPECT_EQ(clicks_, 1);
  EXPECT_NEAR(axes().x, 1, 1e-4f);

  // A second finger on the ground does not take the stick over.
  input_.Handle(Finger(SDL_FINGERDOWN, 3, 0.8f, 0.2f));
  input_.Handle(Finger(SDL_FINGERMOTION, 3, 0.9f, 0.1f));
  // The base is still finger 1's press: 0.25 of 1280 and 0.75 of 720.
  EXPECT_EQ(stick().basePosition(), Vec2(320, 540));
  EXPECT_NEAR(axes().x, 1, 1e-4f);

  if (steeringFingerLiftsFirst) {
    input_.Handle(Finger(SDL_FINGERUP, 1, 0.3f, 0.75f));
    EXPECT_EQ(axes(), Vec2(0, 0));
    // The finger left on the ground must not inherit the stick when it moves on; the checks after
    // the branch would see it held or off centre.
    input_.Handle(Finger(SDL_FINGERMOTION, 3, 0.7f, 0.3f));
    input_.Handle(Finger(SDL_FINGERUP, 3, 0.7f, 0.3f));
  } else {
    input_.Handle(Finger(SDL_FINGERUP, 3, 0.9f, 0.1f));
    EXPECT_NEAR(axes().x, 1, 1e-4f);
    input_.Handle(Finger(SDL_FINGERUP, 1, 0.3f, 0.75f));
  }
  EXPECT_FALSE(stick().held());
  EXPECT_EQ(axes(), Vec2(0, 0));
  EXPECT_EQ(clicks_, 1);
}

INSTANTIATE_TEST_SUITE_P(LiftOrder, DesktopInputTwoFingerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SteeringFingerFirst" : "OtherFingerFirst"; });

TEST_F(DesktopInputTest, ACoverLetsGoOfWhatWasHeldAndKeysSteerNothingUnderIt) {
  AddButton();
  input_.Handle(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f));
  input_.Handle(Finger(SDL_FINGERMOTION, 1, 0.3f, 0.75f));
  input_.Handle(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));  // holding the button
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  // Makes sure something is being steered, so that the zero axes after the cover mean something.
  ASSERT_NE(axes(), Vec2(0, 0));

  // The cover arrives with three things held at once: finger 1 on the stick, finger 2 on the
  // button and the W key.
  game_.SetCovered(true);
  EXPECT_FALSE(stick().held());
  EXPECT_EQ(axes(), Vec2(0, 0));
  // The rest of those presses, new presses and keys all stay away from the game.
  input_.Handle(Finger(SDL_FINGERMOTION, 1, 0.4f, 0.75f));
  // Lifting over the button would normally click it, but the cover has already ended that press,
  // so clicks_ stays 0.
  input_.Handle(Finger(SDL_FINGERUP, 2, 0.5f, 0.5f));
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
  EXPECT_FALSE(stick().held());
  EXPECT_EQ(axes(), Vec2(0, 0));
  EXPECT_EQ(clicks_, 0);
  // Ends the presses made or continued under the cover, so the next mouse press is a new one.
  input_.Handle(Mouse(SDL_MOUSEBUTTONUP, 20, 20));
  input_.Handle(Finger(SDL_FINGERUP, 1, 0.4f, 0.75f));

  game_.SetCovered(false);
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
  EXPECT_TRUE(stick().held());
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
  // Exactly left shows that no older key lingers: W from before the cover would make this a
  // diagonal, and D pressed under it would cancel A.
  EXPECT_EQ(axes(), Vec2(-1, 0));
}

}  // namespace
