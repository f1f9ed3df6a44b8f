/*
 * Ties the session, the input and the two overlays together, one frame at a time. Frame lets the
 * script act, advances the session, draws, then tells the input whether a video covers the game;
 * Event repeats that last step, since either can change it. The pixel size set by Resize serves
 * the world, the ad's hit test and the drawing alike.
 */
#include "app/frontend/game_loop.h"

#include <algorithm>

namespace app {

// input_ and ads_ are built from parts of session_, so session_ must stay declared before them.
GameLoop::GameLoop(const SessionSettings& settings)
    : session_(settings), input_(session_.world()), ads_(session_.ads()) {
  Connect(settings);
}

GameLoop::GameLoop(const SessionSettings& settings, std::unique_ptr<platform::PrefsBackend> store)
    : session_(settings, std::move(store)), input_(session_.world()), ads_(session_.ads()) {
  Connect(settings);
}

void GameLoop::Connect(const SessionSettings& settings) {
  // The size is read at each press, so a later Resize needs no new capture.
  input_.SetPressCapture([this](platform::Vec2 point) { return ads_.Press(point, pixelWidth_, pixelHeight_); });
  Resize(settings.screenWidth, settings.screenHeight);
}

void GameLoop::SetRenderer(render::Renderer* renderer) {
  renderer_ = renderer;
  // The list is built on the renderer's font, so it is replaced along with the renderer; without
  // one it stays empty, and Draw returns before using it.
  overlayList_.reset();
  if (renderer_) overlayList_.emplace(renderer_->font());
}

void GameLoop::Resize(int pixelWidth, int pixelHeight) {
  pixelWidth_ = std::max(pixelWidth, 1);
  pixelHeight_ = std::max(pixelHeight, 1);
  session_.world().SetScreenSize(pixelWidth_, pixelHeight_);
}

bool GameLoop::Start(std::string& error) { return session_.Start(error); }

bool GameLoop::Frame(double seconds) {
  const auto started = std::chrono::steady_clock::now();
  if (script_) {
    script_->BeforeFrame(session_);
    if (script_->finished()) return false;
  }
  // Read after the script's commands, so only a scene loaded by the session's own frame holds the
  // drawing back.
  const std::uint64_t scenesBefore = session_.world().scenesLoaded();
  session_.Frame(seconds);
  if (session_.world().quitRequested) return false;
  clock_ += session_.world().unscaledDeltaTime();
  drewLastFrame_ = session_.world().scenesLoaded() == scenesBefore;
  if (drewLastFrame_) Draw(seconds);
  // A video may have opened during the frame.
  input_.SetCovered(ads_.showing());
  lastFrameCost_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return true;
}

void GameLoop::Draw(double frameSeconds) {
  if (!renderer_) return;
  overlayList_->Clear();
  ads_.Paint(*overlayList_, pixelWidth_, pixelHeight_);
  stats_.Paint(*overlayList_, pixelWidth_, pixelHeight_);
  // Recorded after the overlay was painted, so the figures on screen are those of earlier frames.
  stats_.Record(frameSeconds, renderer_->Draw(session_.world(), pixelWidth_, pixelHeight_, *overlayList_));
}

void GameLoop::Event(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::KeyDown && event.key == "F3") stats_.Toggle();
  input_.Handle(event);
  // The event may have opened a video (a tap on a control) or closed one.
  input_.SetCovered(ads_.showing());
}

bool GameLoop::SetFocused(bool focused) {
  if (focused == focused_) return false;
  focused_ = focused;
  session_.SetPaused(!focused);
  if (!focused) input_.LetGo();
  return true;
}

int GameLoop::Shutdown() {
  session_.Close();
  return script_ ? script_->exitCode() : 0;
}

}  // namespace app
