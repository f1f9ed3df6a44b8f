/*
 * Runs the game in a window in real time. RunDesktop opens the window, then the renderer, and
 * hands both to a Desktop, which joins them to the game loop. Each focused pass handles events,
 * plays a frame as long as the previous one took, shows it if it was drawn and waits for the next
 * to be due. The autopilot or a script can feed the loop with commands, and a screenshot ends the
 * run.
 */
#include "app/desktop/desktop_game.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "app/autoplay/autoplay.h"
#include "app/desktop/desktop_input.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/frame_schedule.h"
#include "app/desktop/sdl_audio_output.h"
#include "app/frontend/game_loop.h"
#include "app/script/script_file.h"
#include "app/script/script_runner.h"
#include "app/script/stream_lines.h"
#include "engine/audio_system.h"
#include "engine/shown_text.h"
#include "platform/log.h"
#include "render/png_file.h"
#include "render/renderer.h"

namespace app {
namespace {

using Clock = FrameSchedule::Clock;

// The first frame has no earlier one to measure, so it gets this length.
constexpr double kFirstFrameSeconds = 1.0 / 60.0;
// While the window is in the background, look for its return this often.
constexpr int kBackgroundWaitMs = 100;

class Desktop {
public:
  // The options, window and renderer are borrowed and must outlive this object. input_ takes its
  // reference from loop_, so loop_ has to stay declared before it.
  Desktop(const CommandLine& options, DesktopWindow& window, render::Renderer& renderer)
      : options_(options),
        window_(window),
        loop_({options.dataDir, options.seed, options.width, options.height, false}),
        input_(loop_.input()) {
    loop_.SetRenderer(&renderer);
  }

  int Run();

private:
  bool OpenScript(std::string& error);
  void UpdateSizes();
  void HandleEvents();
  void SetFocused(bool focused);
  bool TakeScreenshot();

  const CommandLine& options_;
  DesktopWindow& window_;
  // Outlives the loop's session, whose audio system submits to it until the world is gone.
  std::unique_ptr<SdlAudioOutput> audio_;
  GameLoop loop_;
  DesktopInput input_;
  std::ifstream scriptFile_;
  std::unique_ptr<Autoplay> autoplay_;
  bool running_ = true;
};

// Chooses at most one source of commands. The autopilot wins when a script is given as well, and
// with neither the method succeeds without setting a runner.
bool Desktop::OpenScript(std::string& error) {
  if (options_.autoplay) {
    autoplay_ = std::make_unique<Autoplay>(loop_.session(), options_.days, std::cout, std::cerr);
    loop_.SetScript(std::make_unique<ScriptRunner>([this] { return autoplay_->NextLine(); }, "autoplay",
                                                   LinesTo(std::cout), LinesTo(std::cerr)));
    return true;
  }
  if (!options_.script) return true;
  if (*options_.script == "-") {
    error = "the window reads its script from a file (--script FILE); use --headless for standard input";
    return false;
  }
  if (!OpenScriptFile(*options_.script, scriptFile_, error)) return false;
  // Lines are read as the runner asks for them, so the stream is a member that stays open after
  // this method returns.
  loop_.SetScript(std::make_unique<ScriptRunner>([this] { return ReadScriptLine(scriptFile_); }, *options_.script,
                                                 LinesTo(std::cout), LinesTo(std::cerr)));
  return true;
}

// Mouse events use window units and drawing uses pixels: on a high-DPI screen a window 1280 units
// wide may be 2560 pixels across. Input needs both sizes to convert, the loop only the pixels.
void Desktop::UpdateSizes() {
  int windowWidth = 1;
  int windowHeight = 1;
  int pixelWidth = 1;
  int pixelHeight = 1;
  window_.WindowSize(windowWidth, windowHeight);
  window_.PixelSize(pixelWidth, pixelHeight);
  input_.SetSizes(windowWidth, windowHeight, pixelWidth, pixelHeight);
  loop_.Resize(pixelWidth, pixelHeight);
}

void Desktop::SetFocused(bool focused) {
  // A scripted or photographed run is not a player's: it plays on whatever has the focus.
  if (options_.script || options_.screenshot || options_.autoplay) return;
  if (loop_.SetFocused(focused) && audio_) audio_->SetPaused(!focused);
}

void Desktop::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Only clears the flag: the rest of the queue is still handled, and Run leaves before playing
    // another frame.
    if (event.type == SDL_QUIT) running_ = false;
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
    }
    if (const auto translated = input_.Translate(event)) loop_.Event(*translated);
  }
}

bool Desktop::TakeScreenshot() {
  const int width = loop_.pixelWidth();
  const int height = loop_.pixelHeight();
  if (!render::WritePng(*options_.screenshot, width, height, render::Renderer::ReadPixels(width, height))) {
    std::cerr << "sweepday: cannot write the screenshot " << platform::ShownText(*options_.screenshot) << std::endl;
    return false;
  }
  return true;
}

int Desktop::Run() {
  if (std::string error; !OpenScript(error)) {
    std::cerr << "sweepday: " << error << std::endl;
    return 2;
  }
  // Otherwise sizes are taken only on a size change event, so this gives the loop and the input
  // the real ones before the first frame.
  UpdateSizes();
  audio_ = SdlAudioOutput::Open();
  // Set before Start, so the output is in place when the first scene loads.
  loop_.session().world().audio().SetOutput(audio_.get());
  if (std::string error; !loop_.Start(error)) {
    std::cerr << "sweepday: " << error << std::endl;
    return 2;
  }

  int exitCode = 0;
  FrameSchedule schedule;
  Clock::time_point last = Clock::now();
  double frameSeconds = kFirstFrameSeconds;
  while (running_) {
    HandleEvents();
    if (!running_) break;
    if (!loop_.focused()) {
      // With a null event SDL leaves what it found in the queue, so HandleEvents reads it on the
      // next pass. Resetting the clock afterwards keeps the time spent in the background out of
      // the next measured frame.
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
      last = Clock::now();
      continue;
    }
    if (!loop_.Frame(frameSeconds)) break;
    if (loop_.drewLastFrame()) {
      // The small margin is for rounding: ten steps of 0.1 add up to 0.9999999999999999, which
      // would miss a picture due at 1. The picture is taken before the swap, after which the back
      // buffer's contents are undefined.
      if (options_.screenshot && loop_.clock() + 1e-9 >= options_.screenshotAfter) {
        exitCode = TakeScreenshot() ? 0 : 1;
        break;
      }
      window_.Swap();
    }
    // The autopilot steps as the headless game does, waiting for nothing but the display's swap:
    // it plays the same days on any machine, and a run of it takes as long as its work.
    if (options_.autoplay) {
      frameSeconds = kFixedFrameSeconds;
      continue;
    }

    // Where the swap does not wait for the display, keep to the game's frame rate.
    std::this_thread::sleep_until(schedule.Next(Clock::now(), loop_.session().world().targetFrameRate));
    const Clock::time_point now = Clock::now();
    // Measured from wake to wake, so it covers the work, the swap and the sleep: 5 ms of work and
    // 12 ms of waiting give 0.017.
    frameSeconds = std::chrono::duration<double>(now - last).count();
    last = now;
  }

  const int loopExit = loop_.Shutdown();
  // A failed screenshot keeps its 1. Otherwise a stuck autopilot gives 1, and failing that the
  // loop's own code counts.
  if (exitCode == 0) exitCode = autoplay_ && autoplay_->stuck() ? 1 : loopExit;
  // Catches a run that ended too soon: with the picture due at 5 seconds and the clock at 3, none
  // was taken, so an exit code of 0 becomes 1.
  if (options_.screenshot && loop_.clock() + 1e-9 < options_.screenshotAfter && exitCode == 0) {
    std::cerr << "sweepday: the game closed before the screenshot was due" << std::endl;
    exitCode = 1;
  }
  loop_.session().world().audio().SetOutput(nullptr);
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
  // The renderer needs the GL context that comes with the window. Being declared later, it is also
  // destroyed first, while that context still exists.
  auto renderer = render::Renderer::Create(error);
  if (!renderer) {
    std::cerr << "sweepday: the renderer cannot start: " << error << std::endl;
    platform::Log::EchoTo(nullptr);
    return 1;
  }
  // The temporary Desktop is destroyed at the end of this statement, so the log still echoes while
  // the game is taken down.
  const int exitCode = Desktop(options, *window, *renderer).Run();
  platform::Log::EchoTo(nullptr);
  return exitCode;
}

}  // namespace app
