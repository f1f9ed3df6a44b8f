/*
 * Ties one run of the game together: it attaches the store, the ad network and the attribution log
 * to their global access points, builds the world on top, and commits the store after each step
 * that may have written to it. Start must succeed before frames are run.
 */
#include "app/session/game_session.h"

#include "content/content.h"

namespace app {

namespace {

void CommitStore() { platform::PrefsStore::Backend().Commit(); }

}  // namespace

GameSession::GameSession(const SessionSettings& settings, std::unique_ptr<platform::PrefsBackend> store)
    : store_(std::move(store)) {
  platform::PrefsStore::Attach(store_.get());
  ads_.settings.autoComplete = settings.adsPlayOutByThemselves;
  platform::AdsSdk::Attach(&ads_);
  platform::AttributionSdk::Attach(&attribution_);

  platform::WorldSettings world;
  world.seed = settings.seed;
  world.screenWidth = settings.screenWidth;
  world.screenHeight = settings.screenHeight;
  world_ = std::make_unique<platform::World>(world);
  adDriver_ = std::make_unique<platform::AdNetworkDriver>(ads_);
  world_->AddExternalSystem(*adDriver_);
  // A constructor has no error to return, so the message waits in startError_ until Start reports
  // it.
  if (std::string contentError = content::RegisterContent(); !contentError.empty()) {
    startError_ = "broken content: " + contentError;
  }
}

// The world goes first, while the store and ad driver it was given still exist; the global
// pointers are cleared before the members behind them die.
GameSession::~GameSession() {
  // Teardown calls may still store values; they go with the last commit.
  world_.reset();
  store_->Commit();
  platform::AdsSdk::Attach(nullptr);
  platform::AttributionSdk::Attach(nullptr);
  platform::PrefsStore::Attach(nullptr);
}

bool GameSession::Start(std::string& error) {
  error = startError_;
  if (!error.empty()) return false;
  world_->LoadSceneNow(content::FirstScene());
  CommitStore();
  return true;
}

void GameSession::Frame(double seconds) {
  world_->Tick(seconds);
  CommitStore();
}

void GameSession::SetPaused(bool paused) {
  world_->SetPaused(paused);
  CommitStore();
}

// Only pauses and commits; stopping the frames is up to the caller.
void GameSession::Close() { SetPaused(true); }

}  // namespace app
