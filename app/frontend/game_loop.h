// One run of the game in the shape every platform drives: Start once, Frame for each frame
// the platform shows, Event for each input event between frames, Shutdown once. The desktop
// calls Frame from its own loop; the browser calls the same Frame from its animation-frame
// callback. The loop owns the session, the input, the ad overlay and the F3 overlay.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/frontend/ad_overlay.h"
#include "app/frontend/frame_stats_overlay.h"
#include "app/frontend/game_input.h"
#include "app/script/script_runner.h"
#include "app/session/game_session.h"
#include "render/renderer.h"

namespace app {

class GameLoop {
public:
  // On the device's save (see GameSession).
  explicit GameLoop(const SessionSettings& settings);
  // On a store opened elsewhere (the browser's).
  GameLoop(const SessionSettings& settings, std::unique_ptr<platform::PrefsBackend> store);

  // A script drives the game as it drives the headless game; none for a player's game.
  void SetScript(std::unique_ptr<ScriptRunner> script) { script_ = std::move(script); }
  // Draws each frame; with none (the browser's WebGL context lost) the game still runs.
  void SetRenderer(render::Renderer* renderer);
  void Resize(int pixelWidth, int pixelHeight);

  // Loads the first scene; false (with the reason) when the content is broken.
  bool Start(std::string& error);
  // Runs the script's commands due, one game frame of `seconds` and draws it. False once the
  // game has closed (quit, the end of the script): the platform stops calling.
  bool Frame(double seconds);
  void Event(const InputEvent& event);
  // A lost focus or a hidden page pauses the game and lets go of what was held; true when
  // that changed anything. The platform pauses its sound alongside.
  bool SetFocused(bool focused);
  // Closes the game as a player would; the exit code (the script's, or 0).
  int Shutdown();

  GameSession& session() { return session_; }
  GameInput& input() { return input_; }
  const AdOverlay& adOverlay() const { return ads_; }
  ScriptRunner* script() { return script_.get(); }
  bool focused() const { return focused_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  // Unscaled game seconds since the start.
  double clock() const { return clock_; }
  // Whether the last frame was drawn. A scene built at the end of a frame has not laid itself out
  // yet (its panels, its camera): that frame is not drawn, and the last picture stays up.
  bool drewLastFrame() const { return drewLastFrame_; }
  // What the last frame cost on this machine (game and drawing, not waiting), in seconds.
  double lastFrameCost() const { return lastFrameCost_; }

private:
  void Connect(const SessionSettings& settings);
  void Draw(double frameSeconds);

  GameSession session_;
  GameInput input_;
  AdOverlay ads_;
  FrameStatsOverlay stats_;
  render::Renderer* renderer_ = nullptr;
  std::optional<render::UiDrawList> overlayList_;
  std::unique_ptr<ScriptRunner> script_;
  int pixelWidth_ = 1;
  int pixelHeight_ = 1;
  bool focused_ = true;
  double clock_ = 0;
  double lastFrameCost_ = 0;
  bool drewLastFrame_ = false;
};

}  // namespace app
