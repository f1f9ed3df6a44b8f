// Turns SDL's mouse, finger and keyboard events into the game's input: presses, drags and
// releases go through the UI system's hit testing (a press on no control places the floating
// joystick), and WASD or the arrow keys hold the joystick's axes while pressed.
//
// Points are converted to drawable pixels (origin top-left), which differ from window
// coordinates on a high-DPI screen; fingers arrive as fractions of the window.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <set>

#include "engine/world.h"
#include "platform/math.h"

namespace app {

class DesktopInput {
public:
  // Sees each press first, in drawable pixels; returning true keeps that press (and its
  // drag and release) from the game, as an overlay on top of it does.
  using PressCapture = std::function<bool(platform::Vec2 screenPoint)>;

  explicit DesktopInput(platform::World& world) : world_(world) {}

  void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  void SetPressCapture(PressCapture capture) { capture_ = std::move(capture); }
  void Handle(const SDL_Event& event);
  // Keys released while the window was away are never reported; let go of them all.
  void ReleaseKeys();
  // Lets go of the keys and of every finger (and the mouse) that holds something, the joystick
  // back to rest and no button clicked; the rest of those presses reaches nothing.
  void LetGo();
  // While an overlay covers the game, nobody can steer what they cannot see: what was held is
  // let go when it opens, and keys steer nothing until it closes. Presses still go to the
  // press capture.
  void SetCovered(bool covered);

private:
  static constexpr int kMousePointer = 0;

  void Down(platform::Vec2 point, int pointer);
  void Move(platform::Vec2 point, int pointer);
  void Up(platform::Vec2 point, int pointer);
  void Key(SDL_Scancode key, bool down);
  void ApplyKeys();
  int FingerPointer(SDL_FingerID finger);
  platform::Vec2 FromWindow(int x, int y) const;
  platform::Vec2 FromFraction(float x, float y) const;

  platform::World& world_;
  PressCapture capture_;
  platform::Vec2 windowSize_{1, 1};
  platform::Vec2 pixelSize_{1, 1};
  std::map<SDL_FingerID, int> fingers_;
  int nextFingerPointer_ = 1;
  std::set<int> captured_;
  // Pointers pressed on the game and not yet released.
  std::set<int> held_;
  bool covered_ = false;
  std::set<SDL_Scancode> keys_;
  bool keysSteering_ = false;
};

}  // namespace app
