#include "app/core/game_session.h"

#include "content/content.h"
#include "engine/data_dir.h"
#include "engine/memory_prefs.h"
#include "engine/sqlite_prefs.h"
#include "platform/log.h"

namespace app {

std::unique_ptr<platform::PrefsBackend> OpenStore(const std::string& dataDir, std::string& saveFile) {
  saveFile = platform::SaveFilePath(dataDir.empty() ? platform::DefaultDataDir() : dataDir);
  if (auto store = platform::SqlitePrefs::Open(saveFile)) return store;
  platform::Log::Write("Progress will not be kept: no save file could be opened at " + saveFile);
  saveFile.clear();
  return std::make_unique<platform::MemoryPrefs>();
}

GameSession::GameSession(const SessionSettings& settings) {
  store_ = OpenStore(settings.dataDir, saveFile_);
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
  contentError_ = content::RegisterContent();
}

GameSession::~GameSession() {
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
