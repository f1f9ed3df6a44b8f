// Turns the browser's touch, mouse and keyboard events (Emscripten's html5 callbacks) into
// the game's input events.
//
// Each finger counts once: only the touches a touch event changed become events, each with
// the pointer number its identifier got when it landed. Points arrive in CSS pixels of the
// page and leave in drawable pixels of the canvas.
#pragma once

#include <emscripten/html5.h>

#include <map>
#include <optional>
#include <vector>

#include "app/frontend/input_event.h"

namespace app {

class WebInput {
public:
  // The canvas's top-left corner on the page and its drawable pixels per CSS pixel.
  void SetCanvas(platform::Vec2 cssOrigin, float pixelsPerCssPixel);

  std::vector<InputEvent> Touches(int eventType, const EmscriptenTouchEvent& event);
  // A point in drawable pixels as a point on the page, in CSS pixels.
  platform::Vec2 ToPage(platform::Vec2 pixels) const { return pixels / scale_ + origin_; }

  // The main button only; moves only while it is down.
  std::optional<InputEvent> Mouse(int eventType, const EmscriptenMouseEvent& event);
  // Repeats give none.
  std::optional<InputEvent> Key(int eventType, const EmscriptenKeyboardEvent& event) const;

private:
  platform::Vec2 ToPixels(long clientX, long clientY) const;

  platform::Vec2 origin_{0, 0};
  float scale_ = 1;
  std::map<long, int> fingers_;
  int nextFingerPointer_ = 1;
  bool mouseDown_ = false;
};

}  // namespace app
