// ProgressionGame: the real game scene on map 0 over an in-memory store, with short names for
// the panels, zones and wallet the upgrade, boost and tutorial tests drive.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "flow/AssetManeger.h"
#include "platform/physics.h"
#include "progression/Boost.h"
#include "progression/BoostUI.h"
#include "progression/UpdateScript.h"
#include "tests/flow/booted_game.h"

namespace testing_support {

class ProgressionGame {
public:
  explicit ProgressionGame(const std::function<void()>& store = {}) : game(store) {
    EXPECT_TRUE(game.RunUntilGameDay());
  }

  UpdateScript& panel() { return *UpdateScript::UpdateManager; }
  BoostUI& boostPanel() { return *BoostUI::BoostUIManager; }
  Boost& boostZone() { return *Boost::BoostManager; }
  PlayerManeger& levels() { return *PlayerManeger::Maneger; }
  Pump& pump() { return *Pump::PumpManeger; }
  Vacuum& vacuum() { return *Vacuum::VacuumManeger; }
  AssetManeger& wallet() { return *AssetManeger::Maneger; }
  platform::Collider& playerBody() { return *Player::PlayerManager->gameObject().GetComponent<platform::Collider>(); }

  bool buyShown(int i) { return panel().Updates[i]->activeSelf(); }
  bool freeShown(int i) { return panel().UpdateFree[i]->activeSelf(); }
  void Wait(double seconds) { game.h.RunFor(seconds); }

  BootedGame game;
};

}  // namespace testing_support
