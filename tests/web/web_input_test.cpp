/*
 * Feeds hand-built Emscripten touch and mouse events to one WebInput and checks the pointer events
 * that come out. The fixture fixes the canvas offset and scale, so each expected point is the
 * client position less the offset, times three. WebInput remembers which pointers are down between
 * calls, so the order of events within a test matters: a move counts after a press and yields
 * nothing once the pointer is released.
 */
#include "app/web/web_input.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using app::InputEvent;
using Kind = InputEvent::Kind;

struct Touch {
  long id;
  long x, y;
  bool changed;
};

EmscriptenTouchEvent TouchEvent(std::initializer_list<Touch> touches) {
  EmscriptenTouchEvent event{};
  for (const Touch& t : touches) {
    // The zeroed event starts numTouches at 0, so this both picks the next slot and keeps the
    // count; the list must fit the event's fixed array.
    EmscriptenTouchPoint& point = event.touches[event.numTouches++];
    point.identifier = t.id;
    point.clientX = t.x;
    point.clientY = t.y;
    point.isChanged = t.changed;
  }
  return event;
}

class WebInputTest : public ::testing::Test {
protected:
  // The canvas 10 px from the left and 20 px from the top, at three pixels per CSS pixel.
  WebInputTest() { input_.SetCanvas({10, 20}, 3); }
  app::WebInput input_;
};

TEST_F(WebInputTest, EachFingerCountsOnceUnderItsOwnPointerInCanvasPixels) {
  auto down = input_.Touches(EMSCRIPTEN_EVENT_TOUCHSTART, TouchEvent({{7, 110, 220, true}}));
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].kind, Kind::PointerDown);
  // (110 - 10) * 3 = 300 across and (220 - 20) * 3 = 600 down.
  EXPECT_EQ(down[0].point, platform::Vec2(300, 600));
  const int first = down[0].pointer;
  EXPECT_NE(first, InputEvent::kMousePointer);

  // A second finger lands: the first is listed again, unchanged, and makes no event.
  down = input_.Touches(EMSCRIPTEN_EVENT_TOUCHSTART, TouchEvent({{7, 110, 220, false}, {9, 50, 60, true}}));
  ASSERT_EQ(down.size(), 1u);
  const int second = down[0].pointer;
  EXPECT_NE(second, first);

  // Moves of both, one of a finger never seen, then a cancel that lets go like an end.
  const auto moves =
      input_.Touches(EMSCRIPTEN_EVENT_TOUCHMOVE, TouchEvent({{7, 120, 220, true}, {9, 55, 60, true}, {3, 0, 0, true}}));
  // Finger 3 had no start event, so its move is dropped although it is marked changed.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].pointer, first);
  EXPECT_EQ(moves[0].point, platform::Vec2(330, 600));
  EXPECT_EQ(moves[1].pointer, second);
  const auto up = input_.Touches(EMSCRIPTEN_EVENT_TOUCHCANCEL, TouchEvent({{7, 120, 220, true}}));
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].kind, Kind::PointerUp);
  EXPECT_EQ(up[0].pointer, first);
  // The cancel forgot finger 7, so a later move under the same identifier makes no event.
  EXPECT_TRUE(input_.Touches(EMSCRIPTEN_EVENT_TOUCHMOVE, TouchEvent({{7, 130, 220, true}})).empty());
}

TEST_F(WebInputTest, TheMouseDragsWithTheMainButtonOnly) {
  EmscriptenMouseEvent event{};
  event.clientX = 10;
  event.clientY = 20;
  // No button has gone down yet, so a plain hover gives no event.
  EXPECT_FALSE(input_.Mouse(EMSCRIPTEN_EVENT_MOUSEMOVE, event));
  event.button = 2;
  EXPECT_FALSE(input_.Mouse(EMSCRIPTEN_EVENT_MOUSEDOWN, event));
  event.button = 0;
  const auto down = input_.Mouse(EMSCRIPTEN_EVENT_MOUSEDOWN, event);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->pointer, InputEvent::kMousePointer);
  EXPECT_EQ(down->point, platform::Vec2(0, 0));
  EXPECT_TRUE(input_.Mouse(EMSCRIPTEN_EVENT_MOUSEMOVE, event));
  EXPECT_TRUE(input_.Mouse(EMSCRIPTEN_EVENT_MOUSEUP, event));
  EXPECT_FALSE(input_.Mouse(EMSCRIPTEN_EVENT_MOUSEMOVE, event));
}

}  // namespace
