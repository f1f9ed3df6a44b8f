// Autoplay: plays the game as a player would, day after day. It sees only the state line and
// answers with script commands (stick, tap, wait), so it reaches the game through the same
// joystick and hit-tested taps as a script or a finger. One JSON line per finished day.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "app/core/game_session.h"

namespace app {

class Autoplay {
public:
  // days: how many days to finish before quitting; 0 plays on until the game is closed.
  Autoplay(GameSession& session, int days, std::ostream& out, std::ostream& err);

  // The next script line for the runner; "quit" once the days are done or the player is stuck.
  std::optional<std::string> NextLine();
  // True when it stopped because a day did not finish in time.
  bool stuck() const { return stuck_; }

private:
  struct Point {
    float x = 0;
    float z = 0;
  };
  std::string Decide(const nlohmann::json& state);
  std::string ChoreLine(const nlohmann::json& state);
  std::string UpgradeLine(const nlohmann::json& state);
  std::string RewardLine(const nlohmann::json& state);
  std::string WalkTo(const nlohmann::json& state, Point target, const std::string& goal, bool skippable);
  void Account(const nlohmann::json& state);
  void StartDay(const nlohmann::json& state);
  void ReportDay(const nlohmann::json& state);

  GameSession& session_;
  int days_;
  std::ostream& out_;
  std::ostream& err_;
  bool started_ = false;
  bool stuck_ = false;
  int daysDone_ = 0;
  std::string goal_;

  // The day being played, as the state line showed it when it began.
  std::string dayLabel_;
  int map_ = -1;
  double dayStart_ = 0;
  int lastMoney_ = 0;
  long earned_ = 0;
  long spent_ = 0;
  int videosAtStart_ = 0;

  // What has been tried today, so that a refused tap is not repeated for ever.
  int boostTries_ = 0;
  bool freePowerAsked_ = false;
  int rewardTries_[3] = {0, 0, 0};
  bool offerAsked_ = false;
  std::pair<int, int> upgradeRefused_{-1, -1};  // the money and screws at the last visit that bought nothing

  // A walk that makes no headway for a while gives up its target for the rest of the day.
  std::pair<float, float> walkTarget_{1e9f, 1e9f};
  float walkBest_ = 0;
  double walkBestTime_ = 0;
  std::set<std::pair<int, int>> unreachable_;
};

}  // namespace app
