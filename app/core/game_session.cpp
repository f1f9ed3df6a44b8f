#include "app/core/game_session.h"

#include "content/content.h"
#include "engine/data_dir.h"
#include "engine/memory_prefs.h"
#include "engine/sqlite_prefs.h"
#include "platform/log.h"

namespace app {

namespace {

// A running copy of the game already holding the save refuses the start; any other failure
// to open it falls back to memory (with a log line), so the game still plays.
std::unique_ptr<platform::PrefsBackend> OpenStore(const std::string& dataDir, std::string& saveFile,
                                                  std::string& refusal) {
  saveFile = platform::SaveFilePath(dataDir.empty() ? platform::DefaultDataDir() : dataDir);
  platform::SqlitePrefs::OpenFailure failure = platform::SqlitePrefs::OpenFailure::None;
  if (auto store = platform::SqlitePrefs::Open(saveFile, failure)) return store;
  if (failure == platform::SqlitePrefs::OpenFailure::InUse) {
    refusal = "the save file " + saveFile + " is in use by another running copy of the game; close that one first";
  } else {
    platform::Log::Write("Progress will not be kept: no save file could be opened at " + saveFile +
                         "; playing from memory");
  }
  saveFile.clear();
  return std::make_unique<platform::MemoryPrefs>();
}

void CommitStore() { platform::PrefsStore::Backend().Commit(); }

}  // namespace

GameSession::GameSession(const SessionSettings& settings) {
  store_ = OpenStore(settings.dataDir, saveFile_, startError_);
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
  if (startError_.empty()) {
    if (std::string contentError = content::RegisterContent(); !contentError.empty()) {
      startError_ = "broken content: " + contentError;
    }
  }
}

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

void GameSession::Close() { SetPaused(true); }

}  // namespace app
