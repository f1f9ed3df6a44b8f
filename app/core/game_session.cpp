/*
 * Ties one run's services to the platform's global attach points. The constructor attaches the
 * store, ads and attribution log before it builds the world, and the destructor detaches them only
 * after the world is gone. A content error met while constructing is kept for Start to report, and
 * after a successful Start the caller advances the game through Frame.
 */
#include "app/core/game_session.h"

#include "content/content.h"

namespace app {

// Ad videos run on the player's clock, not the game's, which may be stopped meanwhile.
class GameSession::AdNetworkDriver : public platform::EngineSystem {
public:
  explicit AdNetworkDriver(platform::SimulatedAdNetwork& network) : network_(network) {}
  void OnFrameStart(float) override { network_.Update(platform::World::Current().unscaledDeltaTime()); }

private:
  platform::SimulatedAdNetwork& network_;
};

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
  adDriver_ = std::make_unique<AdNetworkDriver>(ads_);
  world_->AddExternalSystem(*adDriver_);
  contentError_ = content::RegisterContent();
}

GameSession::~GameSession() {
  // Members are destroyed in reverse order, which would free adDriver_ before the world that was
  // given it.
  world_.reset();
  platform::AdsSdk::Attach(nullptr);
  platform::AttributionSdk::Attach(nullptr);
  platform::PrefsStore::Attach(nullptr);
}

bool GameSession::Start(std::string& error) {
  error = contentError_;
  if (!error.empty()) return false;
  world_->LoadSceneNow(content::FirstScene());
  return true;
}

void GameSession::Frame(double seconds) { world_->Tick(seconds); }

void GameSession::Close() { world_->SetPaused(true); }

}  // namespace app
