// GameSession: one run of the game — the engine world, the saved-progress store, the
// simulated ad network and the attribution log — shared by the headless runner and the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/logging_attribution.h"
#include "engine/simulated_ad_network.h"
#include "engine/world.h"
#include "platform/prefs_store.h"

namespace app {

struct SessionSettings {
  std::uint64_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  // Headless runs let videos play out by themselves; the window lets the player close them.
  bool adsPlayOutByThemselves = true;
};

class GameSession {
public:
  // The store holds the saved progress for the whole run (see OpenStore for the device's).
  GameSession(const SessionSettings& settings, std::unique_ptr<platform::PrefsBackend> store);
  ~GameSession();

  platform::World& world() { return *world_; }
  platform::SimulatedAdNetwork& ads() { return ads_; }

  // Loads the first scene of the game; false (with the reason) when the content is broken.
  bool Start(std::string& error);
  void Frame(double seconds);
  // The player closes the game: the app is paused, as a phone does before it ends it.
  void Close();

private:
  class AdNetworkDriver;
  std::unique_ptr<platform::PrefsBackend> store_;
  platform::SimulatedAdNetwork ads_;
  platform::LoggingAttribution attribution_;
  std::unique_ptr<platform::World> world_;
  std::unique_ptr<AdNetworkDriver> adDriver_;
  std::string contentError_;
};

}  // namespace app
