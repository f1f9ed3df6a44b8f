// Turns SDL's mouse, finger and keyboard events into the game's input events.
//
// Points are converted to drawable pixels (origin top-left), which differ from window
// coordinates on a high-DPI screen; fingers arrive as fractions of the window. Keys are named
// by place as the browser names them, so both front ends feed the same GameInput.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <string>

#include "app/frontend/game_input.h"

namespace app {

class DesktopInput {
public:
  explicit DesktopInput(GameInput& input) : input_(input) {}

  void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // The event the game sees, if any: SDL's mouse copies of fingers, other buttons, key
  // repeats and keys without a name here give none.
  std::optional<InputEvent> Translate(const SDL_Event& event);
  // Translates the event and hands it to the game's input.
  void Handle(const SDL_Event& event);

private:
  int FingerPointer(SDL_FingerID finger);
  platform::Vec2 FromWindow(int x, int y) const;
  platform::Vec2 FromFraction(float x, float y) const;

  GameInput& input_;
  platform::Vec2 windowSize_{1, 1};
  platform::Vec2 pixelSize_{1, 1};
  std::map<SDL_FingerID, int> fingers_;
  int nextFingerPointer_ = 1;
};

// The browser's name for a key by its place ("KeyW", "ArrowUp", "F3"), or empty.
std::string KeyName(SDL_Scancode key);

}  // namespace app
