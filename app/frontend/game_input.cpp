#include "app/frontend/game_input.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_system.h"
#include "platform/joystick.h"

namespace app {
namespace {

struct KeyDirection {
  const char* key;
  float h;
  float v;
};
// By place on the keyboard, so WASD sit under the left hand on every layout.
constexpr KeyDirection kSteeringKeys[] = {
    {"KeyA", -1, 0}, {"ArrowLeft", -1, 0}, {"KeyD", 1, 0},  {"ArrowRight", 1, 0},
    {"KeyW", 0, 1},  {"ArrowUp", 0, 1},    {"KeyS", 0, -1}, {"ArrowDown", 0, -1},
};

// A release here lands on no control, so it clicks nothing.
const platform::Vec2 kOffScreen{-1e9f, -1e9f};

bool IsSteeringKey(const std::string& key) {
  return std::any_of(std::begin(kSteeringKeys), std::end(kSteeringKeys),
                     [&](const KeyDirection& k) { return key == k.key; });
}

}  // namespace

bool IsGameKey(const std::string& key) { return key == "F3" || IsSteeringKey(key); }

void GameInput::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      return Down(event.point, event.pointer);
    case InputEvent::Kind::PointerMove:
      return Move(event.point, event.pointer);
    case InputEvent::Kind::PointerUp:
      return Up(event.point, event.pointer);
    case InputEvent::Kind::KeyDown:
      return Key(event.key, true);
    case InputEvent::Kind::KeyUp:
      return Key(event.key, false);
  }
}

void GameInput::Down(platform::Vec2 point, int pointer) {
  const bool taken = capture_ && capture_(point);
  if (taken || covered_) {
    captured_.insert(pointer);
    return;
  }
  captured_.erase(pointer);
  held_.insert(pointer);
  world_.ui().PointerDown(point, pointer);
}

void GameInput::Move(platform::Vec2 point, int pointer) {
  if (!captured_.count(pointer)) world_.ui().PointerMove(point, pointer);
}

void GameInput::Up(platform::Vec2 point, int pointer) {
  if (captured_.erase(pointer)) return;
  held_.erase(pointer);
  world_.ui().PointerUp(point, pointer);
}

void GameInput::LetGo() {
  ReleaseKeys();
  for (const int pointer : held_) {
    world_.ui().PointerUp(kOffScreen, pointer);
    captured_.insert(pointer);
  }
  held_.clear();
}

void GameInput::SetCovered(bool covered) {
  if (covered && !covered_) LetGo();
  covered_ = covered;
}

void GameInput::Key(const std::string& key, bool down) {
  if (!IsSteeringKey(key) || (down && covered_)) return;
  if (down)
    keys_.insert(key);
  else
    keys_.erase(key);
  ApplyKeys();
}

void GameInput::ReleaseKeys() {
  keys_.clear();
  ApplyKeys();
}

void GameInput::ApplyKeys() {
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
