#include "app/desktop/desktop_window.h"

#include "app/desktop/window_icon.h"

namespace app {
namespace {

// The cleaner's badge in the title bar and the task switcher; a window without it still works.
void SetWindowIcon(SDL_Window* window) {
  constexpr int kSize = 64;
  std::vector<std::uint8_t> pixels = DrawWindowIcon(kSize);
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32, kSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowSettings& settings, std::string& error) {
  // Touch screens report fingers; the mouse stays a mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  const char* noDisplay = "\n(is there a display? set DISPLAY, or run without a window: sweepday --headless)";
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError() + noDisplay;
    return nullptr;
  }
  // Without a display SDL falls back to drawing into memory, a window nobody sees: unless that
  // was asked for by name, it counts as no display at all.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    error = "cannot open a window: no display answered" + std::string(noDisplay);
    return nullptr;
  }
  std::unique_ptr<DesktopWindow> window(new DesktopWindow());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window->window_ = SDL_CreateWindow("Sweep Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                     settings.height, flags);
  if (!window->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SetWindowIcon(window->window_);
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("cannot get an OpenGL ES 3.0 context: ") + SDL_GetError() +
            "\n(install Mesa's drivers: libgl1-mesa-dri libegl-mesa0)";
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  return window;
}

DesktopWindow::~DesktopWindow() {
  // The context goes before its window, and SDL itself last. The null checks cover a window that
  // was only partly opened.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void DesktopWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void DesktopWindow::PixelSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace app
