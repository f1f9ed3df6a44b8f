// The game's input, the same on every platform: presses, drags and releases go through the
// UI system's hit testing (a press on no control places the floating joystick), and WASD or
// the arrow keys hold the joystick's axes while pressed. Front ends (SDL, the browser) only
// turn their events into InputEvents.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "app/frontend/input_event.h"
#include "engine/world.h"

namespace app {

// Whether the game uses the key (the steering keys, F3): the browser's own use of it, such as
// scrolling the page with the arrows, is then held back.
bool IsGameKey(const std::string& key);

class GameInput {
public:
  // Sees each press first, in drawable pixels; returning true keeps that press (and its
  // drag and release) from the game, as an overlay on top of it does.
  using PressCapture = std::function<bool(platform::Vec2 screenPoint)>;

  explicit GameInput(platform::World& world) : world_(world) {}

  void SetPressCapture(PressCapture capture) { capture_ = std::move(capture); }
  // Key repeats are the front end's to drop: a KeyDown here is a new press.
  void Handle(const InputEvent& event);
  // Keys released while the game was away are never reported; let go of them all.
  void ReleaseKeys();
  // Lets go of the keys and of every pointer that holds something, the joystick back to rest
  // and no button clicked; the rest of those presses reaches nothing.
  void LetGo();
  // While an overlay covers the game, nobody can steer what they cannot see: what was held is
  // let go when it opens, and keys steer nothing until it closes. Presses still go to the
  // press capture.
  void SetCovered(bool covered);

private:
  void Down(platform::Vec2 point, int pointer);
  void Move(platform::Vec2 point, int pointer);
  void Up(platform::Vec2 point, int pointer);
  void Key(const std::string& key, bool down);
  void ApplyKeys();

  platform::World& world_;
  PressCapture capture_;
  std::set<int> captured_;
  // Pointers pressed on the game and not yet released.
  std::set<int> held_;
  bool covered_ = false;
  std::set<std::string> keys_;
  bool keysSteering_ = false;
};

}  // namespace app
