/*
 * Translates SDL events into the game's input events, with points in drawable pixels. Mouse points
 * are scaled from window units and finger points from fractions, both by the sizes last given to
 * SetSizes, so that must be called again whenever the window changes. A finger keeps one pointer
 * number from touch to release.
 */
#include "app/desktop/desktop_input.h"

#include <algorithm>

namespace app {

// Letters and F1 to F12 have consecutive scancodes, so the offset gives the name: D is 3 after A
// and becomes "KeyD". Translate drops a key whose name is empty.
std::string KeyName(SDL_Scancode key) {
  if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) return std::string("Key") + char('A' + (key - SDL_SCANCODE_A));
  if (key >= SDL_SCANCODE_F1 && key <= SDL_SCANCODE_F12) return "F" + std::to_string(1 + (key - SDL_SCANCODE_F1));
  switch (key) {
    case SDL_SCANCODE_LEFT:
      return "ArrowLeft";
    case SDL_SCANCODE_RIGHT:
      return "ArrowRight";
    case SDL_SCANCODE_UP:
      return "ArrowUp";
    case SDL_SCANCODE_DOWN:
      return "ArrowDown";
    case SDL_SCANCODE_ESCAPE:
      return "Escape";
    default:
      return "";
  }
}

void DesktopInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // FromWindow divides by the window size, so neither side may be zero.
  windowSize_ = {std::max(windowWidth, 1), std::max(windowHeight, 1)};
  pixelSize_ = {std::max(pixelWidth, 1), std::max(pixelHeight, 1)};
}

platform::Vec2 DesktopInput::FromWindow(int x, int y) const {
  // Works on each axis: x 640 in a window 1280 wide with 2560 pixels gives 640 * 2560 / 1280 =
  // 1280.
  return platform::Vec2(static_cast<float>(x), static_cast<float>(y)) * pixelSize_ / windowSize_;
}

platform::Vec2 DesktopInput::FromFraction(float x, float y) const { return platform::Vec2(x, y) * pixelSize_; }

int DesktopInput::FingerPointer(SDL_FingerID finger) {
  // A finger already in the map keeps its number, and only a new one moves the counter on. Numbers
  // are not reused, so a later touch cannot be taken for an earlier one.
  const auto [it, added] = fingers_.try_emplace(finger, nextFingerPointer_);
  if (added) ++nextFingerPointer_;
  return it->second;
}

std::optional<InputEvent> DesktopInput::Translate(const SDL_Event& event) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Fingers come as finger events; SDL's mouse copies of them would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                        FromWindow(event.button.x, event.button.y),
                        InputEvent::kMousePointer,
                        {}};
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, so the game sees drags but no hovering.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return InputEvent{Kind::PointerMove, FromWindow(event.motion.x, event.motion.y), InputEvent::kMousePointer, {}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
      return InputEvent{event.type == SDL_FINGERDOWN ? Kind::PointerDown : Kind::PointerMove,
                        FromFraction(event.tfinger.x, event.tfinger.y),
                        FingerPointer(event.tfinger.fingerId),
                        {}};
    case SDL_FINGERUP: {
      // Looked up before the erase, because the release must carry the same number as the touch.
      const int pointer = FingerPointer(event.tfinger.fingerId);
      fingers_.erase(event.tfinger.fingerId);
      return InputEvent{Kind::PointerUp, FromFraction(event.tfinger.x, event.tfinger.y), pointer, {}};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      std::string name = KeyName(event.key.keysym.scancode);
      if (event.key.repeat || name.empty()) return std::nullopt;
      return InputEvent{event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, {0, 0}, 0, std::move(name)};
    }
    default:
      return std::nullopt;
  }
}

void DesktopInput::Handle(const SDL_Event& event) {
  if (const auto translated = Translate(event)) input_.Handle(*translated);
}

}  // namespace app
