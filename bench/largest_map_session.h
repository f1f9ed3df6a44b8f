// A game session on the largest map (map 9) for the benchmarks: a fresh save held in memory,
// past the boot and the map's presentation; and extra bushes of the game's own template lying
// far outside the map, where the player and the camera never go.
#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "content/objects/bush_template.h"
#include "content/readers/game_data.h"
#include "engine/memory_prefs.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"

namespace bench {

inline constexpr int kLargestMap = 9;
inline constexpr double kFrame = 1.0 / 60;
// Boot, map load and the map's presentation are over by then.
inline constexpr int kWarmUpFrames = 600;

class LargestMapSession {
public:
  LargestMapSession(int width = 1280, int height = 720)
      : dataDir_(std::filesystem::temp_directory_path() / ("sweepday-bench-" + std::to_string(::getpid()))),
        session_(std::make_unique<app::GameSession>(app::SessionSettings{dataDir_.string(), 1, width, height, true})) {
    platform::PrefsStore::Attach(&memory_);
    platform::PrefsStore::SetInt(keys::daytotal, kLargestMap);
    started_ = session_->Start(error_);
    for (int frame = 0; started_ && frame < kWarmUpFrames; ++frame) session_->Frame(kFrame);
  }
  ~LargestMapSession() {
    session_->Close();
    session_.reset();
    std::filesystem::remove_all(dataDir_);
  }
  LargestMapSession(const LargestMapSession&) = delete;
  LargestMapSession& operator=(const LargestMapSession&) = delete;

  bool started() const { return started_; }
  const std::string& error() const { return error_; }
  app::GameSession& session() { return *session_; }

private:
  std::filesystem::path dataDir_;
  platform::MemoryPrefs memory_;
  std::unique_ptr<app::GameSession> session_;
  std::string error_;
  bool started_ = false;
};

// Bushes on a square grid from corner, spacing apart, the kinds taking turns. By default well
// outside the map (it spans 66 units around the origin), so the player never reaches them and
// the camera never sees them.
inline void AddStaticBushes(platform::World& world, int count, const platform::Vec3& corner = {100, 0, 100},
                            float spacing = 1.5f) {
  const content::BushData bushes = content::LoadGameData().bushes;
  std::vector<platform::Template> kinds;
  for (const auto& [name, kind] : bushes.kinds) kinds.push_back(content::BushTemplate(name, bushes));
  const float side = std::ceil(std::sqrt(static_cast<float>(count)));
  int made = 0;
  for (float row = 0; made < count; ++row)
    for (float column = 0; column < side && made < count; ++column, ++made)
      platform::Instantiate(kinds[made % kinds.size()], corner + platform::Vec3(column, 0, row) * spacing,
                            platform::Quat(1, 0, 0, 0));
  world.Tick(kFrame);
}

}  // namespace bench
