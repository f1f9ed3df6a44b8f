// GameSession: one run of the game — the engine world, the saved-progress store, the
// simulated ad network and the attribution log — shared by the headless runner and the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ad_network_driver.h"
#include "engine/logging_attribution.h"
#include "engine/simulated_ad_network.h"
#include "engine/world.h"
#include "platform/prefs_store.h"

namespace app {

// The game time of a frame that no clock measures: every headless frame, and each frame of the
// window's autopilot.
inline constexpr double kFixedFrameSeconds = 1.0 / 60.0;

struct SessionSettings {
  std::string dataDir;  // empty: the user's data directory
  std::uint64_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  // Headless runs let videos play out by themselves; the window lets the player close them.
  bool adsPlayOutByThemselves = true;
};

class GameSession {
public:
  // Opens the device's save in settings.dataDir (app/session/device_store.cpp).
  explicit GameSession(const SessionSettings& settings);
  // Plays on a store opened elsewhere (the browser's); settings.dataDir is not used.
  GameSession(const SessionSettings& settings, std::unique_ptr<platform::PrefsBackend> store);
  ~GameSession();

  platform::World& world() { return *world_; }
  platform::SimulatedAdNetwork& ads() { return ads_; }
  // Empty when progress is kept in memory only.
  const std::string& saveFile() const { return saveFile_; }

  // Loads the first scene of the game; false (with the reason) when the content is broken or
  // another running copy of the game holds the save.
  bool Start(std::string& error);
  // One frame; what it stored is committed at its end, all together.
  void Frame(double seconds);
  // The app goes to the background or comes back; what the pause stored is committed at once.
  void SetPaused(bool paused);
  // The player closes the game: the app is paused, as a phone does before it ends it.
  void Close();

private:
  struct OpenedStore {
    std::unique_ptr<platform::PrefsBackend> store;
    std::string saveFile;  // empty for memory
    std::string refusal;   // why the game may not start on it, if it may not
  };
  static OpenedStore OpenDeviceStore(const std::string& dataDir);
  GameSession(const SessionSettings& settings, OpenedStore opened);

  std::unique_ptr<platform::PrefsBackend> store_;
  std::string saveFile_;
  platform::SimulatedAdNetwork ads_;
  platform::LoggingAttribution attribution_;
  std::unique_ptr<platform::World> world_;
  std::unique_ptr<platform::AdNetworkDriver> adDriver_;
  std::string startError_;
};

}  // namespace app
