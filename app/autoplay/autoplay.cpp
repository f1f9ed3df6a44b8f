#include "app/autoplay/autoplay.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace app {
namespace {

using nlohmann::json;

// Far longer than any day should take: past it the player is stuck, not slow.
constexpr double kDayLimitSeconds = 1200;
constexpr double kSettleSeconds = 1;
constexpr float kArrival = 0.5f;
// A walk that has not come this much closer in kHeadwaySeconds is blocked.
constexpr float kHeadway = 0.3f;
constexpr double kHeadwaySeconds = 4;
constexpr int kSidesteps = 4;
constexpr float kNearCoin = 4;
constexpr double kCoinSecondsPerDay = 45;
constexpr int kTapTries = 3;
// Quarter seconds to wait on the pad for the upgrade panel to open.
constexpr int kPanelWaits = 8;
// The client is talked to from a step in front of it, not from inside its figure.
constexpr float kTalkDistance = 1.2f;
// His figure is solid: walks pass this far from his middle. Stepping back at full speed for this
// long leaves his talking range, so that walking in again opens his panel.
constexpr float kClientClearance = 2.0f;
constexpr float kStepBackSeconds = 0.5f;
constexpr double kTalkWaitSeconds = 1;
// Moving less than this between two state lines is standing still.
constexpr float kStill = 0.01f;
// What the autopilot never looks at (it reads the vacuum's drawing time for the day's share).
const StateParts kReadParts = StateParts::All()
                                  .Without(StatePart::Pump)
                                  .Without(StatePart::Budget)
                                  .Without(StatePart::Camera)
                                  .Without(StatePart::Gauges)
                                  .Without(StatePart::Offer)
                                  .Without(StatePart::Tutorial)
                                  .Without(StatePart::Settings);

bool Has(json& state, const std::string& control) {
  for (const auto& name : state.value("controls", json::array()))
    if (name == control) return true;
  return false;
}

float Number(const json& value) { return value.is_number() ? value.get<float>() : 0.0f; }
int Whole(const json& value) { return value.is_number() ? value.get<int>() : 0; }
bool Flag(const json& value) { return value.is_boolean() ? value.get<bool>() : Whole(value) != 0; }

// Money prices read as numbers; the power price is "X" and a count of screws.
int Price(const json& label, bool screws) {
  if (!label.is_string()) return std::numeric_limits<int>::max();
  std::string text = label.get<std::string>();
  if (screws && !text.empty() && text[0] == 'X') text.erase(0, 1);
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    return used == text.size() ? value : std::numeric_limits<int>::max();
  } catch (const std::exception&) {
    return std::numeric_limits<int>::max();
  }
}

int DayNumber(const std::string& label) {
  const auto space = label.rfind(' ');
  return space == std::string::npos ? 0 : Price(json(label.substr(space + 1)), false);
}

// Where to steer for target: straight at it, or at a point beside the client when the straight
// line would pass him closer than the target lies to him (a player steers round him the same way).
std::pair<float, float> SteerPoint(json& state, float px, float pz, float tx, float tz) {
  if (!state["client"].is_object()) return {tx, tz};
  const float cx = Number(state["client"]["x"]);
  const float cz = Number(state["client"]["z"]);
  const float dx = tx - px, dz = tz - pz;
  const float length = std::hypot(dx, dz);
  if (length < 1e-3f) return {tx, tz};
  const float along = ((cx - px) * dx + (cz - pz) * dz) / (length * length);
  if (along <= 0 || along >= 1) return {tx, tz};
  const float nx = px + along * dx - cx, nz = pz + along * dz - cz;
  const float miss = std::hypot(nx, nz);
  if (miss >= kClientClearance || miss >= std::hypot(tx - cx, tz - cz)) return {tx, tz};
  const float ux = miss > 1e-3f ? nx / miss : -dz / length;
  const float uz = miss > 1e-3f ? nz / miss : dx / length;
  return {cx + ux * kClientClearance, cz + uz * kClientClearance};
}

double Tenths(double seconds) { return std::round(seconds * 10) / 10; }

std::string Fixed(float value) {
  std::ostringstream text;
  text.precision(3);
  text << std::fixed << value;
  return text.str();
}

}  // namespace

Autoplay::Autoplay(GameSession& session, int days, std::ostream& out, std::ostream& err)
    : session_(session), days_(days), out_(out), err_(err) {}

std::optional<std::string> Autoplay::NextLine() {
  if (!started_) {
    started_ = true;
    return "ads watch";
  }
  json state = state_.Read(session_.world(), kReadParts);
  Account(state);
  if (days_ > 0 && daysDone_ >= days_) return "quit";
  const double now = Number(state["time"]);
  if (now - dayStart_ > kDayLimitSeconds) {
    err_ << "autoplay: " << (dayLabel_.empty() ? std::string("the first day") : dayLabel_) << " (map " << map_
         << ") not finished after " << static_cast<int>(kDayLimitSeconds) << " s of game time, waiting for " << goal_
         << std::endl;
    stuck_ = true;
    return "quit";
  }
  return Decide(state);
}

void Autoplay::Account(json& state) {
  // A scene being built shows no wallet, or an empty one, and a new day's values load over its
  // first frames: a day is measured from a moment after it has settled to the next one.
  const bool playing = state.value("scene", "") == "GameDay" && state.contains("money") && state["day"].is_string();
  const double now = Number(state["time"]);
  double drawn = 0;
  if (playing) {
    // A new scene counts again from 0.
    const double drawing = Number(state["vacuum"]["drawing"]);
    drawn = drawing >= drawingSeen_ ? drawing - drawingSeen_ : drawing;
    drawingSeen_ = drawing;
  }
  Apportion(state, drawn);
  if (playing && state["day"] != dayLabel_) {
    if (!dayLabel_.empty())
      finished_ = Finished{dayLabel_, map_, now - dayStart_, walletAtStart_, spent_, videosAtStart_, today_};
    StartDay(state);
    return;
  }
  if (!playing) return;
  const int money = Whole(state["money"]);
  if (!settled_) {
    if (now - dayStart_ < kSettleSeconds) return;
    settled_ = true;
    if (finished_) ReportDay(state);
    finished_.reset();
    walletAtStart_ = money;
    videosAtStart_ = Whole(state["ads"]["rewarded"]["shows"]);
  } else if (money < lastMoney_) {
    spent_ += lastMoney_ - money;
  }
  lastMoney_ = money;
}

void Autoplay::Apportion(json& state, double drawn) {
  const double now = Number(state["time"]);
  const double span = lastTime_ < 0 ? 0 : std::max(0.0, now - lastTime_);
  lastTime_ = now;
  std::optional<Point> place;
  if (state["player"].is_object()) place = Point{Number(state["player"]["x"]), Number(state["player"]["z"])};
  const bool moved = place && lastPlace_ && std::hypot(place->x - lastPlace_->x, place->z - lastPlace_->z) > kStill;
  lastPlace_ = place;
  const double cleaning = std::min(drawn, span);
  const double rest = span - cleaning;
  today_.cleaning += cleaning;
  json& panels = state["panels"];
  const bool panelOpen = Flag(panels["requests"]) || Flag(panels["dayComplete"]) || Flag(panels["nextDay"]) ||
                         Flag(panels["moneyDialog"]) || Flag(state["upgradePanel"]["shown"]) ||
                         Flag(state["boost"]["shown"]);
  if (Flag(state["ads"]["showing"]))
    today_.videos += rest;
  else if (moved)
    today_.walking += rest;
  else if (panelOpen)
    today_.panels += rest;
  else
    today_.waiting += rest;
}

void Autoplay::StartDay(json& state) {
  dayLabel_ = state["day"];
  map_ = Whole(state["map"]);
  dayStart_ = Number(state["time"]);
  today_ = {};
  talkSince_ = -1;
  settled_ = false;
  spent_ = 0;
  boostTries_ = 0;
  freePowerAsked_ = false;
  for (int& tries : rewardTries_) tries = 0;
  offerAsked_ = false;
  upgradeRefused_ = {-1, -1};
  unreachable_.clear();
  headway_.clear();
  coinSeconds_ = 0;
}

void Autoplay::ReportDay(json& state) {
  ++daysDone_;
  const Finished& day = *finished_;
  const int money = Whole(state["money"]);
  const json line = {{"day", DayNumber(day.label)},
                     {"map", day.map},
                     {"seconds", Tenths(day.seconds)},
                     {"earned", money - day.walletAtStart + day.spent},
                     {"spent", day.spent},
                     {"money", money},
                     {"screws", state["screws"]},
                     {"levels", state["levels"]},
                     {"models", state["models"]},
                     {"videos", Whole(state["ads"]["rewarded"]["shows"]) - day.videosAtStart},
                     {"cleaning", day.seconds > 0 ? std::round(day.split.cleaning / day.seconds * 1000) / 1000 : 0.0},
                     {"parts",
                      {{"cleaning", Tenths(day.split.cleaning)},
                       {"walking", Tenths(day.split.walking)},
                       {"videos", Tenths(day.split.videos)},
                       {"panels", Tenths(day.split.panels)},
                       {"waiting", Tenths(day.split.waiting)}}}};
  out_ << line.dump() << std::endl;
}

std::string Autoplay::WalkTo(json& state, Point target, const std::string& goal, bool skippable) {
  goal_ = goal;
  const float px = Number(state["player"]["x"]);
  const float pz = Number(state["player"]["z"]);
  const float dx = target.x - px;
  const float dz = target.z - pz;
  const float distance = std::hypot(dx, dz);
  // Headway is kept per target, so that a walk interrupted by another errand keeps its record.
  const Key key{static_cast<int>(std::lround(target.x * 10)), static_cast<int>(std::lround(target.z * 10))};
  const float seconds = distance < 2 ? 0.1f : 0.25f;
  Headway& headway = headway_.try_emplace(key, Headway{distance, 0}).first->second;
  if (distance < headway.best - kHeadway) headway = {distance, 0, headway.sidesteps};
  // Standing on a target that does not go away (a bush the nozzle cannot reach from here) counts
  // as no headway too.
  headway.walked += distance <= kArrival ? 0.25 : seconds;
  if (headway.walked > kHeadwaySeconds) {
    const int sidesteps = headway.sidesteps + 1;
    headway = {distance, 0, sidesteps};
    if (sidesteps > kSidesteps && skippable) {
      unreachable_.insert(key);
      return "wait 0.1";
    }
    // Something stands in the way: step aside, one way then the other, and head for it again.
    const float side = sidesteps % 2 ? 1.0f : -1.0f;
    const bool onIt = distance < 0.01f;
    const float ux = onIt ? 1 : dx / distance;
    const float uz = onIt ? 0 : dz / distance;
    return "stick " + Fixed(-side * uz) + " " + Fixed(side * ux) + " 0.6";
  }
  if (distance <= kArrival) return "wait 0.25";
  const auto [sx, sz] = SteerPoint(state, px, pz, target.x, target.z);
  const float steer = std::max(std::hypot(sx - px, sz - pz), 1e-3f);
  return "stick " + Fixed((sx - px) / steer) + " " + Fixed((sz - pz) / steer) + " " + Fixed(seconds);
}

// What the rows weigh, worked out once a frame when a row first asks for it.
struct Autoplay::Situation {
  Situation(Autoplay& autoplay, json& line) : self(autoplay), state(line) {}
  Autoplay& self;
  json& state;

  float Away(Point p) { return std::hypot(p.x - Number(state["player"]["x"]), p.z - Number(state["player"]["z"])); }
  bool Skipped(Point p) const {
    const Key key{static_cast<int>(std::lround(p.x * 10)), static_cast<int>(std::lround(p.z * 10))};
    return self.unreachable_.count(key) > 0;
  }
  // The closest of points that usable accepts and that has not been given up today.
  std::optional<Point> Nearest(const json& points, auto usable) {
    std::optional<Point> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& p : points) {
      const Point at = p.is_array() ? Point{Number(p[0]), Number(p[1])} : Point{Number(p["x"]), Number(p["z"])};
      if (!usable(p) || Skipped(at)) continue;
      const float d = Away(at);
      if (d < bestDistance) {
        bestDistance = d;
        best = at;
      }
    }
    return best;
  }
  std::optional<Point> NearestOf(const json& points) {
    return Nearest(points, [](const json&) { return true; });
  }
  const std::optional<Point>& Screw() {
    if (!screw_) screw_ = NearestOf(state["mapScrews"]["lying"]);
    return *screw_;
  }
  // Coin chasing gets a bounded share of the day: the spawner keeps throwing while its budget
  // lasts, and what is left on the ground is offered again at the end of the day.
  const std::optional<Point>& Coin() {
    if (!coin_)
      coin_ = self.coinSeconds_ < kCoinSecondsPerDay ? NearestOf(state.value("coins", json::array())) : std::nullopt;
    return *coin_;
  }
  std::string Chase() {
    self.coinSeconds_ += 0.25;
    return self.WalkTo(state, *Coin(), "a coin to be picked up", true);
  }
  int Power() { return Whole(state["levels"]["power"]); }
  // The nearest bush the vacuum is strong enough for.
  const std::optional<Point>& Bush() {
    if (!bush_) bush_ = Nearest(state["bushes"]["lying"], [&](const json& b) { return Whole(b[2]) <= Power(); });
    return *bush_;
  }
  bool CleaningDone() { return !Bush() || Whole(state["requests"][2]["checked"]); }

private:
  std::optional<std::optional<Point>> coin_;
  std::optional<std::optional<Point>> screw_;
  std::optional<std::optional<Point>> bush_;
};

// The autopilot's priorities, highest first.
const Autoplay::Rule Autoplay::kRules[] = {
    {"nothing can be done until the game scene is up",
     [](Situation& s) { return s.state.value("scene", "") != "GameDay"; },
     [](Situation& s) {
       s.self.goal_ = "the game scene (the scene is " + s.state.value("scene", "") + ")";
       return std::string("wait 0.5");
     }},
    {"a new day's values load over its first second", [](Situation& s) { return !s.self.settled_; },
     [](Situation& s) {
       s.self.goal_ = "the day to begin";
       return std::string("wait 0.25");
     }},
    {"a video takes no taps", [](Situation& s) { return Flag(s.state["ads"]["showing"]); },
     [](Situation& s) {
       s.self.goal_ = "the video to end";
       return std::string("wait 0.25");
     }},
    {"the money dialog covers the game: its offer is taken once, then it is closed",
     [](Situation& s) { return Flag(s.state["panels"]["moneyDialog"]); },
     [](Situation& s) {
       s.self.goal_ = "the money dialog to close";
       if (!s.self.offerAsked_ && Has(s.state, "TakeMoney")) {
         s.self.offerAsked_ = true;
         return std::string("tap TakeMoney");
       }
       return std::string(Has(s.state, "LostIt") ? "tap LostIt" : "wait 0.25");
     }},
    {"the next-day panel covers the game", [](Situation& s) { return Flag(s.state["panels"]["nextDay"]); },
     [](Situation& s) {
       s.self.goal_ = "the next-day panel to close";
       if (Has(s.state, "Continue")) return std::string("tap Continue");
       // A day completed by its save shows the results card's day-complete section first.
       return std::string(Has(s.state, "Next") ? "tap Next" : "wait 0.25");
     }},
    {"a full pump cleans nothing: empty it where bags are taken (the cart only while it is home)",
     [](Situation& s) { return Flag(s.state["full"]); },
     [](Situation& s) {
       json& state = s.state;
       json zones = json::array({state["cartZone"]});
       if (state["dropZone"].is_object()) zones.push_back(state["dropZone"]);
       const bool cartHome = state.value("cart", "") == "home";
       const auto zone =
           s.Nearest(zones, [&](const json& z) { return cartHome || z != state["cartZone"] || zones.size() == 1; });
       return zone ? s.self.WalkTo(state, *zone, "the pump to be emptied", false) : std::string();
     }},
    {"on the pad, spend before chasing the coins that keep coming",
     [](Situation& s) { return Flag(s.state["upgradePanel"]["shown"]); },
     [](Situation& s) {
       std::string buy = s.self.UpgradeLine(s.state);
       return buy.rfind("tap ", 0) == 0 ? buy : std::string();
     }},
    {"coins close by are picked up on the way", [](Situation& s) { return s.Coin() && s.Away(*s.Coin()) < kNearCoin; },
     [](Situation& s) { return s.Chase(); }},
    {"the day's boost, while none is held", [](Situation&) { return true; },
     [](Situation& s) { return s.self.BoostLine(s.state); }},
    {"the screws are gathered before the pad is visited: each one changes what it offers",
     [](Situation& s) { return s.Screw().has_value(); },
     [](Situation& s) { return s.self.WalkTo(s.state, *s.Screw(), "a screw to be picked up", true); }},
    {"once the cleaning is done, the rewards before the pad: each one changes what it offers",
     [](Situation& s) { return s.CleaningDone(); }, [](Situation& s) { return s.self.RewardLine(s.state); }},
    {"the pad, while it offers something the wallet can pay", [](Situation&) { return true; },
     [](Situation& s) { return s.self.UpgradeLine(s.state); }},
    {"the cleaning", [](Situation& s) { return !s.CleaningDone(); },
     [](Situation& s) { return s.self.WalkTo(s.state, *s.Bush(), "a bush to be cleaned", true); }},
    {"the far coins last: the spawner throws one every five seconds, not worth a run each",
     [](Situation& s) { return s.Coin().has_value(); }, [](Situation& s) { return s.Chase(); }},
    {"the day is won: close its panel, away from the client so that it shows its button",
     [](Situation& s) { return Whole(s.state["isdaycomplete"]) != 0; },
     [](Situation& s) {
       s.self.goal_ = "the day-complete panel to close";
       if (Has(s.state, "Next")) return std::string("tap Next");
       return s.self.WalkTo(s.state, Point{0, 0}, "the day-complete panel to show its button, away from the client",
                            false);
     }},
    {"perhaps the way is clear now (the cart has moved, a coin has landed): try the given-up targets again",
     [](Situation& s) { return !s.self.unreachable_.empty(); },
     [](Situation& s) {
       s.self.unreachable_.clear();
       s.self.headway_.clear();
       return std::string("wait 0.1");
     }},
};

std::string Autoplay::Decide(json& state) {
  Situation now{*this, state};
  for (const Rule& rule : kRules)
    if (rule.applies(now))
      if (std::string line = rule.line(now); !line.empty()) return line;
  // Nothing to do: say what the day is waiting for.
  json& bushes = state["bushes"];
  const int power = now.Power();
  int above = 0;
  for (const auto& b : bushes["lying"]) above += Whole(b[2]) > power;
  goal_ = "requests 1 and 2: " + std::to_string(Whole(bushes["cleaned"])) + " of " +
          std::to_string(Whole(bushes["total"])) + " bushes cleaned, " + std::to_string(above) + " lying above power " +
          std::to_string(power) + ", " + std::to_string(state["mapScrews"]["lying"].size()) + " screws out of reach";
  return "wait 1";
}

std::string Autoplay::BoostLine(json& state) {
  json& boost = state["boost"];
  if (!state["boostZone"].is_object() || Whole(boost["ishasboost"]) != 0 || boostTries_ >= kTapTries) return "";
  const Point pad{Number(state["boostZone"]["x"]), Number(state["boostZone"]["z"])};
  std::string walk = WalkTo(state, pad, "the day's boost", false);
  if (!Flag(boost["shown"]) || !Has(state, "BoostSpeed")) return walk;
  ++boostTries_;
  return "tap BoostSpeed";
}

std::string Autoplay::UpgradeLine(json& state) {
  json& panel = state["upgradePanel"];
  if (!state["upgradeZone"].is_object() || !panel.is_object()) return "";
  const int money = Whole(state["money"]);
  const int screws = Whole(state["screws"]);
  json& prices = panel["prices"];
  const int rangePrice = Price(prices[1], false);
  const int capacityPrice = Price(prices[2], false);
  const bool affordable =
      Price(prices[0], true) <= screws || rangePrice <= money || capacityPrice <= money || !freePowerAsked_;
  if (!affordable || upgradeRefused_ == std::make_pair(money, screws)) return "";
  const Point pad{Number(state["upgradeZone"]["x"]), Number(state["upgradeZone"]["z"])};
  std::string walk = WalkTo(state, pad, "the upgrade panel", false);
  if (!Flag(panel["shown"])) {
    panelWaits_ = 0;
    return walk;
  }
  // The panel's buttons take taps only once it has opened.
  const bool opened =
      Has(state, "BuyPower") || Has(state, "BuyRange") || Has(state, "BuyCapacity") || Has(state, "FreePower");
  if (!opened && panelWaits_ < kPanelWaits) {
    ++panelWaits_;
    return "wait 0.25";
  }
  json& controls = panel["controls"];
  auto buys = [&](int i) { return controls[i] == "buy" || controls[i] == "both"; };
  if (buys(0) && Has(state, "BuyPower")) return "tap BuyPower";
  // Range and capacity alternate: the cheaper first, range on a tie.
  const bool range = buys(1) && Has(state, "BuyRange");
  const bool capacity = buys(2) && Has(state, "BuyCapacity");
  if (range && (!capacity || rangePrice <= capacityPrice)) return "tap BuyRange";
  if (capacity) return "tap BuyCapacity";
  if (!freePowerAsked_) {
    freePowerAsked_ = true;
    if (controls[0] != "buy" && !Flag(panel["Dissabled"]) && Has(state, "FreePower")) return "tap FreePower";
  }
  // The labels promised more than the panel offers: come back when the wallet has changed.
  upgradeRefused_ = {money, screws};
  return "";
}

std::string Autoplay::RewardLine(json& state) {
  json& requests = state["requests"];
  int pending = -1;
  for (int i = 0; i < 3 && pending < 0; ++i)
    if (Whole(requests[i]["checked"]) && !Whole(requests[i]["taken"]) && rewardTries_[i] < kTapTries) pending = i;
  if (pending < 0 || !state["client"].is_object()) return "";
  const float cx = Number(state["client"]["x"]);
  const float cz = Number(state["client"]["z"]);
  const float reach = std::hypot(cx, cz);
  const Point front =
      reach > kTalkDistance ? Point{cx * (1 - kTalkDistance / reach), cz * (1 - kTalkDistance / reach)} : Point{cx, cz};
  std::string walk = WalkTo(state, front, "the client's reward " + std::to_string(pending + 1), false);
  if (!Flag(state["panels"]["requests"])) {
    // Standing in front of him with the panel shut (it opens as the cleaner walks in, in half a
    // second): step back out of his range and walk in again.
    const double now = Number(state["time"]);
    if (walk != "wait 0.25") {
      talkSince_ = -1;
      return walk;
    }
    if (talkSince_ < 0) talkSince_ = now;
    if (now - talkSince_ < kTalkWaitSeconds) return walk;
    talkSince_ = -1;
    const float px = Number(state["player"]["x"]), pz = Number(state["player"]["z"]);
    const float away = std::max(std::hypot(px - cx, pz - cz), 1e-3f);
    return "stick " + Fixed((px - cx) / away) + " " + Fixed((pz - cz) / away) + " " + Fixed(kStepBackSeconds);
  }
  talkSince_ = -1;
  ++rewardTries_[pending];
  const std::string button = "Reward" + std::to_string(pending + 1);
  return Has(state, button) ? "tap " + button : "wait 0.25";
}

}  // namespace app
