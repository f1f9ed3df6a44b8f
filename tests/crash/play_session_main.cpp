// sweepday_play_session: one game session played by a simple bot, in a process of its own, for
// the store's crash tests and benchmarks. It cleans every bush it may, takes the bags to the cart
// and picks up every coin, then ends. Started again on the same save it carries on from there, so
// whatever point a run was killed at, the finished session must reach the same totals.
//
//   sweepday_play_session --data-dir DIR [--seed N] [--snapshots FILE] [--timings] [--frames N]
//
// It plays a small map of the tests' own (tests/crash/data/small_map.json) in place of map 0: the
// crash tests run the session once for every file-system call it makes on the save.
//
// Standard output: `masses` and each bush id's mass on the map as JSON, then one `state` line
// (as the script command prints it) after each frame that changed the cleaned count or the
// money, then `done` and the final totals as JSON.
// --snapshots appends the save, as --print-save shows it, after every frame that changed it.
// --timings prints the time spent in the store per writing frame and the frame times (stderr).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "app/state/game_state.h"
#include "cleaning/Bush.h"
#include "content/content.h"
#include "content/readers/embedded_files.h"
#include "engine/save_dump.h"
#include "flow/GameManager.h"
#include "platform/joystick.h"
#include "platform/log.h"
#include "tests/crash/timed_prefs.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

struct Options {
  std::string dataDir;
  std::uint64_t seed = 1;
  std::string snapshots;
  bool timings = false;
  int frames = 60 * 60 * 10;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--data-dir" && hasValue) {
      options.dataDir = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--snapshots" && hasValue) {
      options.snapshots = argv[++i];
    } else if (arg == "--frames" && hasValue) {
      options.frames = std::atoi(argv[++i]);
    } else if (arg == "--timings") {
      options.timings = true;
    } else {
      return false;
    }
  }
  return !options.dataDir.empty();
}

struct Target {
  bool found = false;
  float x = 0;
  float z = 0;
};

float Distance(const Json& state, float x, float z) {
  return std::hypot(x - state["player"]["x"].get<float>(), z - state["player"]["z"].get<float>());
}

Target Nearest(const Json& state, const Json& points) {
  Target best;
  float bestDistance = INFINITY;
  for (const auto& p : points) {
    const float x = p.is_array() ? p[0].get<float>() : p["x"].get<float>();
    const float z = p.is_array() ? p[1].get<float>() : p["z"].get<float>();
    if (const float d = Distance(state, x, z); d < bestDistance) {
      bestDistance = d;
      best = {true, x, z};
    }
  }
  return best;
}

Json CleanableBushes(const Json& state) {
  Json out = Json::array();
  const float power = state["levels"]["power"].get<float>();
  for (const auto& bush : state["bushes"]["lying"])
    if (bush[2].get<float>() <= power) out.push_back(bush);
  return out;
}

// Where the bot heads this frame; nothing found means the session is over.
Target Choose(const Json& state) {
  const Json bushes = CleanableBushes(state);
  const bool carrying = state["pump"]["bags"].get<int>() > 0 || state["pump"]["mass"].get<float>() > 0;
  const bool cartHome = state["cart"] == "home";
  if (!state["coins"].empty()) return Nearest(state, state["coins"]);
  if (carrying && cartHome && (state["full"].get<bool>() || bushes.empty())) {
    return {true, state["cartZone"]["x"].get<float>(), state["cartZone"]["z"].get<float>()};
  }
  if (!state["full"].get<bool>() && !bushes.empty()) return Nearest(state, bushes);
  // Waiting for the cart to come back or for coins still to be thrown: stand still.
  if (carrying || state["budget"]["spawning"].get<bool>()) return {true, state["player"]["x"], state["player"]["z"]};
  return {};
}

// Every bush of the map copy, cleaned (switched off) or not.
void CollectMasses(const platform::GameObject& object, Json& out) {
  if (const auto* bush = object.GetComponent<Bush>()) out[std::to_string(static_cast<int>(bush->id))] = bush->mass;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    CollectMasses(object.transform.GetChild(i).gameObject, out);
}

// The small map's text; empty when it cannot be read.
std::string ReadSmallMap() {
  std::ifstream in(SWEEPDAY_SMALL_MAP);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : "";
}

struct Percentiles {
  double median = 0;
  double p99 = 0;
  double max = 0;
};

Percentiles Of(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const auto at = [&](double q) {
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
  };
  return {at(0.5), at(0.99), values.back()};
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: sweepday_play_session --data-dir DIR [--seed N] [--snapshots FILE] [--timings] [--frames N]\n";
    return 2;
  }
  platform::Log::EchoTo(stderr);
  app::GameSession session({options.dataDir, options.seed, 1280, 720, true});
  const std::string smallMap = ReadSmallMap();
  auto files = content::EmbeddedFiles();
  if (smallMap.empty() || !files.count("maps/map0.json")) {
    std::cerr << "play_session: no small map at " << SWEEPDAY_SMALL_MAP << " or no map 0 to put it in place of\n";
    return 2;
  }
  files["maps/map0.json"] = smallMap;
  if (std::string error = content::RegisterContent(files); !error.empty()) {
    std::cerr << "play_session: the small map: " << error << std::endl;
    return 2;
  }
  if (std::string error; !session.Start(error)) {
    std::cerr << "play_session: " << error << std::endl;
    return 2;
  }
  tests::TimedPrefs timed(platform::PrefsStore::Backend());
  platform::PrefsStore::Attach(&timed);

  std::ofstream snapshots;
  if (!options.snapshots.empty()) snapshots.open(options.snapshots, std::ios::app);
  std::string lastSnapshot;
  std::vector<double> storeTimes;
  std::vector<double> frameTimes;
  Json last;
  bool massesPrinted = false;
  int idleFrames = 0;
  int frame = 0;
  for (; frame < options.frames && idleFrames < 120; ++frame) {
    const Json state = app::GameState(session.world());
    const bool playing = state["scene"] == "GameDay" && state.contains("coins") && state.contains("cart") &&
                         state.contains("pump") && state.contains("levels") && state.contains("bushes");
    if (playing) {
      const Target target = Choose(state);
      idleFrames = target.found ? 0 : idleFrames + 1;
      const float dx = target.x - state["player"]["x"].get<float>();
      const float dz = target.z - state["player"]["z"].get<float>();
      const float d = std::hypot(dx, dz);
      if (d > 0.3f) {
        session.world().joystick().SetAxes(dx / d, dz / d);
      } else {
        session.world().joystick().SetAxes(0, 0);
      }
    }
    timed.Reset();
    const auto start = Clock::now();
    session.Frame(1.0 / 60.0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    frameTimes.push_back(seconds);
    if (timed.writes() > 0) storeTimes.push_back(timed.seconds());

    const Json after = app::GameState(session.world());
    if (!massesPrinted && GameManager::Maneger && GameManager::Maneger->day && after.contains("bushes")) {
      Json masses = Json::object();
      CollectMasses(*GameManager::Maneger->day, masses);
      massesPrinted =
          after["bushes"]["total"].get<int>() > 0 && masses.size() == after["bushes"]["total"].get<std::size_t>();
      if (massesPrinted) std::cout << "masses " << masses.dump() << std::endl;
    }
    if (after.contains("bushes") && after.contains("money") &&
        (last.is_null() || after["bushes"]["cleaned"] != last["bushes"]["cleaned"] ||
         after["money"] != last["money"])) {
      std::cout << after.dump() << std::endl;
      last = after;
    }
    if (snapshots.is_open()) {
      std::string dump = platform::DumpSaveAsJson(timed);
      dump.erase(std::remove(dump.begin(), dump.end(), '\n'), dump.end());
      if (dump != lastSnapshot) snapshots << dump << '\n' << std::flush;
      lastSnapshot = std::move(dump);
    }
  }
  session.Close();

  const Json state = app::GameState(session.world());
  Json totals = {{"frames", frame},
                 {"cleaned", state["bushes"]["cleaned"]},
                 {"total", state["bushes"]["total"]},
                 {"lying", state["bushes"]["lying"].size()},
                 {"money", state["money"]},
                 {"moneyhadtake", state["moneyhadtake"]}};
  std::cout << "done " << totals.dump() << std::endl;
  if (options.timings) {
    const Percentiles store = Of(storeTimes);
    const Percentiles frames = Of(frameTimes);
    std::cerr << "frames " << frameTimes.size() << ", writing frames " << storeTimes.size() << "\n"
              << "store per writing frame: median " << store.median * 1e3 << " ms, p99 " << store.p99 * 1e3
              << " ms, max " << store.max * 1e3 << " ms\n"
              << "frame: median " << frames.median * 1e3 << " ms, p99 " << frames.p99 * 1e3 << " ms, max "
              << frames.max * 1e3 << " ms\n";
  }
  return 0;
}
