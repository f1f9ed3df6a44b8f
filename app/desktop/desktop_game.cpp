#include "app/desktop/desktop_game.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "app/core/game_session.h"
#include "app/core/open_store.h"
#include "app/core/script_runner.h"
#include "app/desktop/ad_overlay.h"
#include "app/desktop/desktop_input.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/frame_stats_overlay.h"
#include "app/desktop/sdl_audio_output.h"
#include "engine/audio_system.h"
#include "platform/log.h"
#include "render/png_file.h"
#include "render/renderer.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstFrameSeconds = 1.0 / 60.0;
// While the window is in the background, look for its return this often.
constexpr int kBackgroundWaitMs = 100;

class Desktop {
public:
  Desktop(const CommandLine& options, DesktopWindow& window, render::Renderer& renderer)
      : options_(options),
        window_(window),
        renderer_(renderer),
        session_({options.seed, options.width, options.height, false}, OpenStore(options.dataDir)),
        input_(session_.world()),
        ads_(session_.ads()),
        overlayList_(renderer.font()) {}

  int Run();

private:
  bool OpenScript(std::string& error);
  void UpdateSizes();
  void HandleEvents();
  void SetFocused(bool focused);
  void DrawFrame(double frameSeconds);
  bool TakeScreenshot();

  const CommandLine& options_;
  DesktopWindow& window_;
  render::Renderer& renderer_;
  // Outlives the session, whose audio system submits to it until the world is gone.
  std::unique_ptr<SdlAudioOutput> audio_;
  GameSession session_;
  DesktopInput input_;
  AdOverlay ads_;
  FrameStatsOverlay stats_;
  render::UiDrawList overlayList_;
  std::ifstream scriptFile_;
  std::optional<ScriptRunner> script_;
  int pixelWidth_ = 1;
  int pixelHeight_ = 1;
  bool running_ = true;
  bool focused_ = true;
  // Unscaled game seconds since the start: what --after counts.
  double clock_ = 0;
};

bool Desktop::OpenScript(std::string& error) {
  if (!options_.script) return true;
  if (*options_.script == "-") {
    error = "the window reads its script from a file (--script FILE); use --headless for standard input";
    return false;
  }
  scriptFile_.open(*options_.script);
  if (!scriptFile_) {
    error = "cannot read script " + *options_.script;
    return false;
  }
  script_.emplace(
      [this]() -> std::optional<std::string> {
        std::string line;
        if (!std::getline(scriptFile_, line)) return std::nullopt;
        return line;
      },
      *options_.script, std::cout, std::cerr);
  return true;
}

void Desktop::UpdateSizes() {
  int windowWidth = 1;
  int windowHeight = 1;
  window_.WindowSize(windowWidth, windowHeight);
  window_.PixelSize(pixelWidth_, pixelHeight_);
  input_.SetSizes(windowWidth, windowHeight, pixelWidth_, pixelHeight_);
  session_.world().SetScreenSize(pixelWidth_, pixelHeight_);
}

void Desktop::SetFocused(bool focused) {
  // A scripted or photographed run is not a player's: it plays on whatever has the focus.
  if (script_ || options_.screenshot || focused == focused_) return;
  focused_ = focused;
  session_.world().SetPaused(!focused);
  if (audio_) audio_->SetPaused(!focused);
  if (!focused) input_.LetGo();
}

void Desktop::HandleEvents() {
  // A video may have opened during the last frame or by the last event (a tap on a control).
  input_.SetCovered(ads_.showing());
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) running_ = false;
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat) stats_.Toggle();
    input_.Handle(event);
    input_.SetCovered(ads_.showing());
  }
}

void Desktop::DrawFrame(double frameSeconds) {
  overlayList_.Clear();
  ads_.Paint(overlayList_, pixelWidth_, pixelHeight_);
  stats_.Paint(overlayList_, pixelWidth_, pixelHeight_);
  const render::FrameStats stats = renderer_.Draw(session_.world(), pixelWidth_, pixelHeight_, overlayList_);
  stats_.Record(frameSeconds, stats);
}

bool Desktop::TakeScreenshot() {
  const auto pixels = render::Renderer::ReadPixels(pixelWidth_, pixelHeight_);
  if (!render::WritePng(*options_.screenshot, pixelWidth_, pixelHeight_, pixels)) {
    std::cerr << "sweepday: cannot write the screenshot " << *options_.screenshot << std::endl;
    return false;
  }
  return true;
}

int Desktop::Run() {
  if (std::string error; !OpenScript(error)) {
    std::cerr << "sweepday: " << error << std::endl;
    return 2;
  }
  UpdateSizes();
  audio_ = SdlAudioOutput::Open();
  session_.world().audio().SetOutput(audio_.get());
  input_.SetPressCapture(
      [this](platform::Vec2 point) { return ads_.Press(point, pixelWidth_, pixelHeight_); });
  if (std::string error; !session_.Start(error)) {
    std::cerr << "sweepday: broken content: " << error << std::endl;
    return 2;
  }

  int exitCode = 0;
  Clock::time_point last = Clock::now();
  double frameSeconds = kFirstFrameSeconds;
  while (running_) {
    HandleEvents();
    if (!running_) break;
    if (!focused_) {
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
      last = Clock::now();
      continue;
    }
    if (script_) {
      script_->BeforeFrame(session_);
      if (script_->finished()) break;
    }
    session_.Frame(frameSeconds);
    if (session_.world().quitRequested) break;
    clock_ += session_.world().unscaledDeltaTime();
    DrawFrame(frameSeconds);
    if (options_.screenshot && clock_ + 1e-9 >= options_.screenshotAfter) {
      exitCode = TakeScreenshot() ? 0 : 1;
      break;
    }
    window_.Swap();

    // Where the swap does not wait for the display, keep to the game's frame rate.
    const int target = session_.world().targetFrameRate;
    if (target > 0) std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / target));
    const Clock::time_point now = Clock::now();
    frameSeconds = std::chrono::duration<double>(now - last).count();
    last = now;
  }

  if (script_ && exitCode == 0) exitCode = script_->exitCode();
  if (options_.screenshot && clock_ + 1e-9 < options_.screenshotAfter && exitCode == 0) {
    std::cerr << "sweepday: the game closed before the screenshot was due" << std::endl;
    exitCode = 1;
  }
  session_.Close();
  session_.world().audio().SetOutput(nullptr);
  return exitCode;
}

}  // namespace

int RunDesktop(const CommandLine& options) {
  platform::Log::EchoTo(stderr);
  std::string error;
  auto window = DesktopWindow::Open({options.width, options.height, options.fullscreen}, error);
  if (!window) {
    std::cerr << "sweepday: " << error << std::endl;
    platform::Log::EchoTo(nullptr);
    return 1;
  }
  auto renderer = render::Renderer::Create(render::kDefaultFontPath, error);
  if (!renderer) {
    std::cerr << "sweepday: the renderer cannot start: " << error << std::endl;
    platform::Log::EchoTo(nullptr);
    return 1;
  }
  const int exitCode = Desktop(options, *window, *renderer).Run();
  platform::Log::EchoTo(nullptr);
  return exitCode;
}

}  // namespace app
