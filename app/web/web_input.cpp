/*
 * Keeps just enough state between browser callbacks to pair each press with its moves and its
 * release. Touches and Mouse place their points through ToPixels, so SetCanvas must be called
 * again whenever the canvas moves or its scale changes. A finger's number stays in fingers_ from
 * its start to its end, and mouseDown_ does the same for the button; a move or release without a
 * recorded press gives no event.
 */
#include "app/web/web_input.h"

#include <algorithm>

namespace app {

void WebInput::SetCanvas(platform::Vec2 cssOrigin, float pixelsPerCssPixel) {
  origin_ = cssOrigin;
  // A zero, negative or NaN scale becomes 1, since ToPage divides by it.
  scale_ = pixelsPerCssPixel > 0 ? pixelsPerCssPixel : 1;
}

platform::Vec2 WebInput::ToPixels(long clientX, long clientY) const {
  // The origin is in CSS pixels, so it comes off before scaling: with origin (10, 20) and scale 2,
  // (110, 70) becomes (200, 100).
  return (platform::Vec2(static_cast<float>(clientX), static_cast<float>(clientY)) - origin_) * scale_;
}

std::vector<InputEvent> WebInput::Touches(int eventType, const EmscriptenTouchEvent& event) {
  std::vector<InputEvent> out;
  const int count = std::min(event.numTouches, 32);
  for (int i = 0; i < count; ++i) {
    const EmscriptenTouchPoint& touch = event.touches[i];
    if (!touch.isChanged) continue;
    const platform::Vec2 point = ToPixels(touch.clientX, touch.clientY);
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) {
      // A start for a finger already down (a lost end) begins it afresh.
      const auto [it, added] = fingers_.insert_or_assign(touch.identifier, nextFingerPointer_++);
      // Numbers are not reused: a finger that lifts and lands again gets a new one.
      out.push_back({InputEvent::Kind::PointerDown, point, it->second, {}});
      continue;
    }
    const auto finger = fingers_.find(touch.identifier);
    if (finger == fingers_.end()) continue;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      out.push_back({InputEvent::Kind::PointerMove, point, finger->second, {}});
    } else {
      // An end or a cancel (the browser took the touch over) lets go alike.
      out.push_back({InputEvent::Kind::PointerUp, point, finger->second, {}});
      // Erased only after the event has read the number through this iterator.
      fingers_.erase(finger);
    }
  }
  return out;
}

std::optional<InputEvent> WebInput::Mouse(int eventType, const EmscriptenMouseEvent& event) {
  const platform::Vec2 point = ToPixels(event.clientX, event.clientY);
  switch (eventType) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event.button != 0 || mouseDown_) return std::nullopt;
      mouseDown_ = true;
      return InputEvent{InputEvent::Kind::PointerDown, point, InputEvent::kMousePointer, {}};
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      if (!mouseDown_) return std::nullopt;
      return InputEvent{InputEvent::Kind::PointerMove, point, InputEvent::kMousePointer, {}};
    case EMSCRIPTEN_EVENT_MOUSEUP:
      // Releasing another button during a drag does not end it.
      if (event.button != 0 || !mouseDown_) return std::nullopt;
      mouseDown_ = false;
      return InputEvent{InputEvent::Kind::PointerUp, point, InputEvent::kMousePointer, {}};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> WebInput::Key(int eventType, const EmscriptenKeyboardEvent& event) const {
  if (event.repeat) return std::nullopt;
  const auto kind = eventType == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  return InputEvent{kind, {0, 0}, 0, event.code};
}

}  // namespace app
