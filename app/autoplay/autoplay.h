// Autoplay: plays the game as a player would, day after day. It sees only the state line and
// answers with script commands (stick, tap, wait), so it reaches the game through the same
// joystick and hit-tested taps as a script or a finger. One JSON line per finished day.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "app/session/game_session.h"
#include "app/state/game_state.h"

namespace app {

class Autoplay {
public:
  // days: how many days to finish before quitting; 0 plays on until the game is closed.
  Autoplay(GameSession& session, int days, std::ostream& out, std::ostream& err);

  // The next script line for the runner; "quit" once the days are done or the player is stuck.
  std::optional<std::string> NextLine();
  // True when it stopped because a day did not finish in time.
  bool stuck() const { return stuck_; }
  // True over a new day's first second, while the player stands still and the day's values load.
  bool settling() const { return !settled_; }

private:
  struct Point {
    float x = 0;
    float z = 0;
  };
  // The first rule that applies and gives a line decides; a rule may give none ("") and leave
  // the choice to the rules below it.
  struct Situation;
  struct Rule {
    const char* reason;
    bool (*applies)(Situation&);
    std::string (*line)(Situation&);
  };
  static const Rule kRules[];
  std::string Decide(nlohmann::json& state);
  std::string BoostLine(nlohmann::json& state);
  std::string UpgradeLine(nlohmann::json& state);
  std::string RewardLine(nlohmann::json& state);
  std::string WalkTo(nlohmann::json& state, Point target, const std::string& goal, bool skippable);
  void Account(nlohmann::json& state);
  void StartDay(nlohmann::json& state);
  void ReportDay(nlohmann::json& state);

  GameSession& session_;
  StateReader state_;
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
  bool settled_ = false;
  int walletAtStart_ = 0;
  int lastMoney_ = 0;
  long spent_ = 0;
  int videosAtStart_ = 0;
  // The state line's count of the vacuum's drawing seconds as it was last seen (a new scene
  // starts that count again).
  double drawingSeen_ = 0;
  // Where the day's game seconds went, each stretch between two state lines put in one place:
  // the vacuum drawing garbage in, else the cleaner walking, a video playing, a panel open while
  // it stands, or standing with nothing open (coins in the air, a scene loading).
  struct TimeSplit {
    double cleaning = 0;
    double walking = 0;
    double videos = 0;
    double panels = 0;
    double waiting = 0;
  };
  void Apportion(nlohmann::json& state, double drawing);
  TimeSplit today_;
  double lastTime_ = -1;
  std::optional<Point> lastPlace_;
  // The day just finished, reported once the next one has settled and shows its values.
  struct Finished {
    std::string label;
    int map;
    double seconds;
    int walletAtStart;
    long spent;
    int videosAtStart;
    TimeSplit split;
  };
  std::optional<Finished> finished_;

  // What has been tried today, so that a refused tap is not repeated for ever.
  int boostTries_ = 0;
  bool freePowerAsked_ = false;
  int rewardTries_[3] = {0, 0, 0};
  bool offerAsked_ = false;
  double coinSeconds_ = 0;                      // spent walking to coins today
  int panelWaits_ = 0;                          // quarter seconds waited on the pad for the upgrade panel to open
  double talkSince_ = -1;                       // when it came to stand in front of the client, -1 while not there
  std::pair<int, int> upgradeRefused_{-1, -1};  // the money and screws at the last visit that bought nothing

  // A target that a walk has not come closer to for a while is given up for the rest of the day.
  using Key = std::pair<int, int>;  // a target's position in tenths of a unit
  struct Headway {
    float best = 0;     // the closest the player has come
    double walked = 0;  // seconds walked toward it since
    int sidesteps = 0;
  };
  std::map<Key, Headway> headway_;
  std::set<Key> unreachable_;
};

}  // namespace app
