// The game's window: SDL2 with an OpenGL ES 3.0 context, resizable and high-DPI aware.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace app {

struct WindowSettings {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

class DesktopWindow {
public:
  // nullptr (and a message a player can act on) when there is no display or no GL ES 3.
  static std::unique_ptr<DesktopWindow> Open(const WindowSettings& settings, std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // In window coordinates (what mouse events use) and in drawable pixels.
  void WindowSize(int& width, int& height) const;
  void PixelSize(int& width, int& height) const;
  void Swap();

private:
  DesktopWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace app
