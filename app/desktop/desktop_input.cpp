#include "app/desktop/desktop_input.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_system.h"
#include "platform/joystick.h"

namespace app {
namespace {

struct KeyDirection {
  SDL_Scancode key;
  float h;
  float v;
};
// By place on the keyboard, so WASD sit under the left hand on every layout.
constexpr KeyDirection kSteeringKeys[] = {
    {SDL_SCANCODE_A, -1, 0}, {SDL_SCANCODE_LEFT, -1, 0}, {SDL_SCANCODE_D, 1, 0},  {SDL_SCANCODE_RIGHT, 1, 0},
    {SDL_SCANCODE_W, 0, 1},  {SDL_SCANCODE_UP, 0, 1},    {SDL_SCANCODE_S, 0, -1}, {SDL_SCANCODE_DOWN, 0, -1},
};

// A release here lands on no control, so it clicks nothing.
const platform::Vec2 kOffScreen{-1e9f, -1e9f};

bool IsSteeringKey(SDL_Scancode key) {
  for (const auto& k : kSteeringKeys)
    if (k.key == key) return true;
  return false;
}

}  // namespace

void DesktopInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  windowSize_ = {std::max(windowWidth, 1), std::max(windowHeight, 1)};
  pixelSize_ = {std::max(pixelWidth, 1), std::max(pixelHeight, 1)};
}

platform::Vec2 DesktopInput::FromWindow(int x, int y) const {
  return platform::Vec2(static_cast<float>(x), static_cast<float>(y)) * pixelSize_ / windowSize_;
}

platform::Vec2 DesktopInput::FromFraction(float x, float y) const { return platform::Vec2(x, y) * pixelSize_; }

int DesktopInput::FingerPointer(SDL_FingerID finger) {
  const auto [it, added] = fingers_.try_emplace(finger, nextFingerPointer_);
  if (added) ++nextFingerPointer_;
  return it->second;
}

void DesktopInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Fingers come as finger events; SDL's mouse copies of them would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      if (event.type == SDL_MOUSEBUTTONDOWN)
        Down(FromWindow(event.button.x, event.button.y), kMousePointer);
      else
        Up(FromWindow(event.button.x, event.button.y), kMousePointer);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return;
      Move(FromWindow(event.motion.x, event.motion.y), kMousePointer);
      return;
    case SDL_FINGERDOWN:
      Down(FromFraction(event.tfinger.x, event.tfinger.y), FingerPointer(event.tfinger.fingerId));
      return;
    case SDL_FINGERMOTION:
      Move(FromFraction(event.tfinger.x, event.tfinger.y), FingerPointer(event.tfinger.fingerId));
      return;
    case SDL_FINGERUP: {
      const int pointer = FingerPointer(event.tfinger.fingerId);
      fingers_.erase(event.tfinger.fingerId);
      Up(FromFraction(event.tfinger.x, event.tfinger.y), pointer);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) return;
      Key(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
      return;
    default:
      return;
  }
}

void DesktopInput::Down(platform::Vec2 point, int pointer) {
  const bool taken = capture_ && capture_(point);
  if (taken || covered_) {
    captured_.insert(pointer);
    return;
  }
  captured_.erase(pointer);
  held_.insert(pointer);
  world_.ui().PointerDown(point, pointer);
}

void DesktopInput::Move(platform::Vec2 point, int pointer) {
  if (!captured_.count(pointer)) world_.ui().PointerMove(point, pointer);
}

void DesktopInput::Up(platform::Vec2 point, int pointer) {
  if (captured_.erase(pointer)) return;
  held_.erase(pointer);
  world_.ui().PointerUp(point, pointer);
}

void DesktopInput::LetGo() {
  ReleaseKeys();
  for (const int pointer : held_) {
    world_.ui().PointerUp(kOffScreen, pointer);
    captured_.insert(pointer);
  }
  held_.clear();
}

void DesktopInput::SetCovered(bool covered) {
  if (covered && !covered_) LetGo();
  covered_ = covered;
}

void DesktopInput::Key(SDL_Scancode key, bool down) {
  if (!IsSteeringKey(key) || (down && covered_)) return;
  if (down)
    keys_.insert(key);
  else
    keys_.erase(key);
  ApplyKeys();
}

void DesktopInput::ReleaseKeys() {
  keys_.clear();
  ApplyKeys();
}

void DesktopInput::ApplyKeys() {
  float h = 0;
  float v = 0;
  for (const auto& k : kSteeringKeys) {
    if (!keys_.count(k.key)) continue;
    h += k.h;
    v += k.v;
  }
  h = std::clamp(h, -1.0f, 1.0f);
  v = std::clamp(v, -1.0f, 1.0f);
  // A diagonal runs no faster than a straight line, as a full stick deflection does.
  const float length = std::sqrt(h * h + v * v);
  if (length > 1) {
    h /= length;
    v /= length;
  }
  // Only the keys' own changes touch the override, so a script's or finger's steering stays.
  if (h == 0 && v == 0 && !keysSteering_) return;
  keysSteering_ = h != 0 || v != 0;
  world_.joystick().SetAxes(h, v);
}

}  // namespace app
