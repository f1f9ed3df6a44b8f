// One input event as every front end hands it to the game: a pointer (the mouse or one
// finger) pressed, moved or lifted at a point in drawable pixels (origin top-left), or a key
// pressed or released, named as the browser names keys by place ("KeyW", "ArrowUp", "F3").
#pragma once

#include <string>

#include "platform/math.h"

namespace app {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  // The mouse is pointer 0; each finger gets its own number from 1 for as long as it touches.
  static constexpr int kMousePointer = 0;

  Kind kind = Kind::PointerDown;
  platform::Vec2 point{0, 0};
  int pointer = kMousePointer;
  std::string key;
};

}  // namespace app
