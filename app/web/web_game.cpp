// sweepday in the browser: the game loop driven by the page's animation frames, drawn with
// WebGL2 on the page's canvas at the device's pixel ratio, fed by the html5 touch, mouse
// and keyboard callbacks, with Web Audio sound. The page (app/web/page/index.html) shows the
// loading bar and calls the entry points exported at the bottom.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>

#include "app/frontend/game_loop.h"
#include "app/frontend/ui_rects.h"
#include "app/state/game_state.h"
#include "app/web/web_audio_output.h"
#include "app/web/web_input.h"
#include "app/web/web_store.h"
#include "engine/audio_system.h"
#include "engine/ui_system.h"
#include "engine/virtual_camera_system.h"
#include "platform/log.h"
#include "render/renderer.h"

namespace app {
namespace {

constexpr const char* kCanvas = "#canvas";
// The desktop's default seed: the same save plays the same way in both.
constexpr std::uint64_t kSeed = 1;
constexpr double kFirstFrameSeconds = 1.0 / 60.0;
// A frame due this early is shown now rather than one display refresh late.
constexpr double kFrameSlackSeconds = 0.002;

EM_JS(void, PageShowMessage, (const char* text), { Module.sweepdayShowMessage(UTF8ToString(text)); });
EM_JS(void, PageFirstFrame, (), { Module.sweepdayFirstFrame(); });
// Where the browser allows it (not before the first touch, not on every browser), and counted
// on the page for tests.
EM_JS(void, PageVibrate, (int milliseconds), {
  Module.sweepdayVibrations = (Module.sweepdayVibrations || 0) + 1;
  if (navigator.vibrate) try {
      navigator.vibrate(milliseconds);
    } catch (e) {
    }
});
EM_JS(double, CanvasLeft, (), { return document.querySelector("#canvas").getBoundingClientRect().left; });
EM_JS(double, CanvasTop, (), { return document.querySelector("#canvas").getBoundingClientRect().top; });

class WebGame {
public:
  WebGame(std::unique_ptr<WebStore> store, const std::string& storeMessage)
      : store_(*store), loop_({"", kSeed, 720, 1280, false}, std::move(store)) {
    if (!storeMessage.empty()) PageShowMessage(storeMessage.c_str());
    auto script = std::make_unique<ScriptRunner>(
        [this]() -> std::optional<std::string> {
          if (commands_.empty()) return std::nullopt;
          std::string line = std::move(commands_.front());
          commands_.pop_front();
          return line;
        },
        "command", [this](const std::string& line) { commandOut_ += line + "\n"; },
        [this](const std::string& line) { commandErr_ += line + "\n"; });
    script->SetOpenEnded();
    loop_.SetScript(std::move(script));
  }

  bool Start();
  std::string Command(const std::string& line);
  std::string State() { return state_.Line(loop_.session().world()); }
  // Frames run and what they cost together (game and drawing), for the frame-cost benchmark.
  std::string FrameCosts() const {
    JsonText out;
    out.BeginObject();
    out.Member("frames", framesRun_);
    out.Member("seconds", frameCostSeconds_);
    out.EndObject();
    return out.text();
  }
  // Where the named UI object shows on the page, for a test's finger: {x, y} or null.
  std::string UiPoint(const std::string& name) {
    const auto centre = loop_.session().world().ui().ScreenCentre(name);
    if (!centre) return "null";
    const platform::Vec2 page = input_.ToPage(*centre);
    JsonText out;
    out.BeginObject();
    out.Member("x", page.x);
    out.Member("y", page.y);
    out.EndObject();
    return out.text();
  }

  // What the UI shows, in CSS pixels of the page (see app/frontend/ui_rects.h).
  std::string UiRects() {
    JsonText out;
    out.BeginArray();
    const float cssPerPixel = input_.ToPage({1, 0}).x - input_.ToPage({0, 0}).x;
    for (const UiRect& r :
         ShownUiRects(loop_.session().world().ui(), loop_.adOverlay(), loop_.pixelWidth(), loop_.pixelHeight())) {
      const platform::Vec2 min = input_.ToPage(r.box.min);
      const platform::Vec2 max = input_.ToPage(r.box.max);
      out.BeginObject();
      out.Member("name", r.name);
      out.Member("kind", r.kind);
      out.Member("canvas", r.canvas);
      out.Member("piece", r.piece);
      out.Member("x", min.x);
      out.Member("y", min.y);
      out.Member("width", max.x - min.x);
      out.Member("height", max.y - min.y);
      if (r.kind == "text") out.Member("fontSize", r.fontPixels * cssPerPixel);
      if (r.kind == "control") out.Member("reachable", r.reachable);
      out.EndObject();
    }
    out.EndArray();
    return out.text();
  }

private:
  bool CreateContext();
  void Resize();
  void Frame();
  void Handle(const InputEvent& event) { loop_.Event(event); }
  void SetVisible(bool visible);
  void Finish();

  static EM_BOOL OnFrame(double, void* self);
  static EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self);
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self);
  static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* self);
  static EM_BOOL OnContextLost(int, const void*, void* self);
  static EM_BOOL OnContextRestored(int, const void*, void* self);

  // Owned by the loop's session, which lives as long as this game.
  WebStore& store_;
  // Outlives the loop's session, whose audio system submits to it until the world is gone.
  WebAudioOutput audio_;
  GameLoop loop_;
  WebInput input_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  std::unique_ptr<render::Renderer> renderer_;
  StateReader state_;
  std::deque<std::string> commands_;
  std::string commandOut_;
  std::string commandErr_;
  double lastFrame_ = 0;
  bool firstFrameShown_ = false;
  bool fullSize_ = false;
  long framesRun_ = 0;
  double frameCostSeconds_ = 0;
  bool running_ = true;
};

bool WebGame::CreateContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.antialias = EM_TRUE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  context_ = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context_ <= 0) return false;
  emscripten_webgl_make_context_current(context_);
  return true;
}

void WebGame::Resize() {
  double cssWidth = 1;
  double cssHeight = 1;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  // The boot screen is only a loading bar: drawn at one pixel a CSS pixel, a phone's software
  // rasteriser fills a ninth of the pixels, without the full-size buffers made yet.
  const double deviceRatio = emscripten_get_device_pixel_ratio();
  const double ratio = fullSize_ ? deviceRatio : std::min(deviceRatio, 1.0);
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  emscripten_set_canvas_element_size(kCanvas, width, height);
  input_.SetCanvas({static_cast<float>(CanvasLeft()), static_cast<float>(CanvasTop())},
                   static_cast<float>(width / std::max(cssWidth, 1.0)));
  loop_.Resize(width, height);
}

bool WebGame::Start() {
  platform::Log::EchoTo(stderr);
  // The canvas takes its size before the context exists: sized after, its drawing buffers
  // would be made twice. (The boot's size is small; the game's come with its first frame.)
  Resize();
  if (!CreateContext()) {
    PageShowMessage("This browser cannot show the game: WebGL2 is not available.");
    return false;
  }
  std::string error;
  renderer_ = render::Renderer::Create(error);
  if (!renderer_) {
    PageShowMessage(("The game cannot draw here: " + error).c_str());
    return false;
  }
  loop_.SetRenderer(renderer_.get());
  loop_.session().world().audio().SetOutput(&audio_);
  loop_.session().world().vibrationOutput = [](int milliseconds) { PageVibrate(milliseconds); };
  if (!loop_.Start(error)) {
    PageShowMessage(("The game's content is broken: " + error).c_str());
    return false;
  }

  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
  emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, OnMouse);
  // Moves and releases outside the canvas still belong to a drag that started on it.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnBlur);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, OnContextRestored);
  emscripten_request_animation_frame_loop(OnFrame, this);
  return true;
}

void WebGame::Frame() {
  // Another tab took the save (the page says so): this one stops where it is.
  if (store_.takenOver()) {
    running_ = false;
    audio_.SetPaused(true);
    return;
  }
  const double now = emscripten_get_now() / 1000.0;
  double seconds = lastFrame_ > 0 ? now - lastFrame_ : kFirstFrameSeconds;
  // A display faster than the game's frame rate shows some frames twice.
  const int target = loop_.session().world().targetFrameRate;
  if (lastFrame_ > 0 && target > 0 && seconds + kFrameSlackSeconds < 1.0 / target) return;
  lastFrame_ = now;
  if (!loop_.focused()) return;
  // The first frame that draws a scene (the game's) does so at the device's pixel ratio. (A
  // canvas given its own size again would still make its buffers anew.)
  if (!fullSize_ && loop_.session().world().cameras().Live()) {
    fullSize_ = true;
    if (emscripten_get_device_pixel_ratio() > 1) Resize();
  }
  if (!loop_.Frame(seconds)) return Finish();
  ++framesRun_;
  frameCostSeconds_ += loop_.lastFrameCost();
  if (!firstFrameShown_ && renderer_) {
    firstFrameShown_ = true;
    PageFirstFrame();
  }
}

void WebGame::Finish() {
  running_ = false;
  loop_.Shutdown();
  audio_.SetPaused(true);
  PageShowMessage("The game has closed. Reload the page to play again.");
}

void WebGame::SetVisible(bool visible) {
  if (loop_.SetFocused(visible)) audio_.SetPaused(!visible);
  lastFrame_ = 0;
}

std::string WebGame::Command(const std::string& line) {
  commandOut_.clear();
  commandErr_.clear();
  if (running_) {
    commands_.push_back(line);
    // Commands that take no time (state, tap) run now; the rest go on frame by frame.
    loop_.script()->BeforeFrame(loop_.session());
    if (loop_.script()->finished()) Finish();
  }
  JsonText reply;
  reply.BeginObject();
  reply.Member("output", commandOut_);
  reply.Member("errors", commandErr_);
  reply.Member("running", running_);
  reply.EndObject();
  return reply.text();
}

EM_BOOL WebGame::OnFrame(double, void* self) {
  auto& game = *static_cast<WebGame*>(self);
  if (game.running_) game.Frame();
  return game.running_;
}

EM_BOOL WebGame::OnResize(int, const EmscriptenUiEvent*, void* self) {
  static_cast<WebGame*>(self)->Resize();
  return EM_FALSE;
}

EM_BOOL WebGame::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& game = *static_cast<WebGame*>(self);
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) game.audio_.Unlock();
  for (const InputEvent& e : game.input_.Touches(type, *event)) game.Handle(e);
  // Taken: no page scroll, zoom or pull-to-refresh, and no mouse events made up from it.
  return EM_TRUE;
}

EM_BOOL WebGame::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& game = *static_cast<WebGame*>(self);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) game.audio_.Unlock();
  const auto translated = game.input_.Mouse(type, *event);
  if (translated) game.Handle(*translated);
  return translated.has_value();
}

EM_BOOL WebGame::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  auto& game = *static_cast<WebGame*>(self);
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) game.audio_.Unlock();
  if (!IsGameKey(event->code)) return EM_FALSE;
  if (const auto translated = game.input_.Key(type, *event)) game.Handle(*translated);
  return EM_TRUE;
}

EM_BOOL WebGame::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  static_cast<WebGame*>(self)->SetVisible(!event->hidden);
  return EM_FALSE;
}

EM_BOOL WebGame::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
  // Keys and fingers lifted elsewhere are never reported here.
  static_cast<WebGame*>(self)->loop_.input().LetGo();
  return EM_FALSE;
}

EM_BOOL WebGame::OnContextLost(int, const void*, void* self) {
  auto& game = *static_cast<WebGame*>(self);
  game.loop_.SetRenderer(nullptr);
  game.renderer_.reset();
  // Taken, so that the browser gives the context back when it can.
  return EM_TRUE;
}

EM_BOOL WebGame::OnContextRestored(int, const void*, void* self) {
  auto& game = *static_cast<WebGame*>(self);
  std::string error;
  emscripten_webgl_make_context_current(game.context_);
  game.renderer_ = render::Renderer::Create(error);
  if (!game.renderer_) PageShowMessage(("The game cannot draw again: " + error).c_str());
  game.loop_.SetRenderer(game.renderer_.get());
  return EM_TRUE;
}

std::unique_ptr<WebGame> game;
std::string reply;

}  // namespace
}  // namespace app

extern "C" {

// The page calls this once the save is loaded (see web_store.h).
EMSCRIPTEN_KEEPALIVE void sweepday_start() {
  std::string message;
  auto store = app::OpenWebStore(message);
  app::game = std::make_unique<app::WebGame>(std::move(store), message);
  if (!app::game->Start()) app::game.reset();
}

// The state line of the headless game, as JSON text.
EMSCRIPTEN_KEEPALIVE const char* sweepday_state() {
  app::reply = app::game ? app::game->State() : "null";
  return app::reply.c_str();
}

// The centre of a showing UI object on the page in CSS pixels, {"x", "y"}, or null.
EMSCRIPTEN_KEEPALIVE const char* sweepday_ui_point(const char* name) {
  app::reply = app::game ? app::game->UiPoint(name ? name : "") : "null";
  return app::reply.c_str();
}

// What the UI shows, as a JSON list of {"name", "kind", "canvas", "piece", "x", "y", "width",
// "height"} in CSS pixels (texts with "fontSize", controls with "reachable").
EMSCRIPTEN_KEEPALIVE const char* sweepday_ui_rects() {
  app::reply = app::game ? app::game->UiRects() : "null";
  return app::reply.c_str();
}

// {"frames", "seconds"}: frames run so far and the time they took, waiting not counted.
EMSCRIPTEN_KEEPALIVE const char* sweepday_frame_costs() {
  app::reply = app::game ? app::game->FrameCosts() : "null";
  return app::reply.c_str();
}

// One script command, as in a --script file: {"output", "errors", "running"} as JSON text.
EMSCRIPTEN_KEEPALIVE const char* sweepday_command(const char* line) {
  app::reply = app::game ? app::game->Command(line ? line : "") : "null";
  return app::reply.c_str();
}
}

int main() { return 0; }
