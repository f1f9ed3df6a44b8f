// sweepday_soak: the autopilot plays DAYS days (100 by default) from a fresh save, headless, on
// the device's SQLite store, and prints one JSON line per day: the simulation cost per frame
// (the wall-clock time of the frames: their mean and median over the day, and the median over the
// second that starts the next day while the player stands still, with the bushes the vacuum took
// in that second), the resident and peak memory at the day's end, the objects in the scene, and
// the store writes and transactions the day made. A last line compares the first day with the
// last, and the first day on the last day's map with the last.
//
// usage: sweepday_soak [DAYS] [DATA_DIR]   (DATA_DIR is emptied first; a temporary one by default)
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/autoplay.h"
#include "app/script/script_runner.h"
#include "app/script/stream_lines.h"
#include "app/session/game_session.h"
#include "app/state/game_state.h"
#include "bench/soak/frame_times.h"
#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"

namespace {

// Counts what the game asks of the store on its way to the SQLite file.
class CountingStore : public platform::PrefsBackend {
public:
  explicit CountingStore(std::unique_ptr<platform::PrefsBackend> inner) : inner_(std::move(inner)) {}
  std::optional<platform::PrefsValue> Read(const std::string& key) const override { return inner_->Read(key); }
  void Write(const std::string& key, const platform::PrefsValue& value) override {
    ++writes;
    inner_->Write(key, value);
  }
  void Delete(const std::string& key) override {
    ++writes;
    inner_->Delete(key);
  }
  std::vector<std::pair<std::string, platform::PrefsValue>> All() const override { return inner_->All(); }
  // A frame that stored nothing commits nothing: only the frames with writes are counted.
  bool Commit() override {
    if (writes != writesAtCommit_) ++transactions;
    writesAtCommit_ = writes;
    return inner_->Commit();
  }
  long writes = 0;
  long transactions = 0;

private:
  std::unique_ptr<platform::PrefsBackend> inner_;
  long writesAtCommit_ = 0;
};

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long CountObjects(const platform::GameObject& object) {
  long count = 1;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    count += CountObjects(object.transform.GetChild(i).gameObject);
  return count;
}

// Every object in the scene, active or not: one that a day leaves behind shows here.
long SceneObjects(platform::World& world) {
  long count = 0;
  for (const auto& root : world.activeScene().roots()) count += CountObjects(*root);
  return count;
}

// 0 while no map is in play.
int BushesCleaned(platform::World& world) {
  const nlohmann::json state = app::GameState(world);
  const auto bushes = state.find("bushes");
  return bushes != state.end() && bushes->is_object() ? bushes->value("cleaned", 0) : 0;
}

// One play of the autopilot from a fresh save in dir: the figures of each day, as printed.
struct Play {
  std::vector<nlohmann::json> days;
  std::vector<std::string> autopilotLines;  // what the autopilot itself said of each day
  FrameTimes firstTenDays, lastTenDays;
  bool finished = false;
};

nlohmann::json Figures(const FrameTimes& frames) {
  return nlohmann::json{{"frames", frames.count()},
                        {"frameMicroseconds", frames.MeanMicroseconds()},
                        {"medianFrameMicroseconds", frames.MedianMicroseconds()},
                        {"simulationMilliseconds", frames.TotalMilliseconds()}};
}

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

Play PlayDays(int days, const std::filesystem::path& dir, bool print) {
  Play play;
  std::filesystem::remove_all(dir);
  auto sqlite = platform::SqlitePrefs::Open(platform::SaveFilePath(dir.string()));
  if (!sqlite) {
    std::cerr << "sweepday_soak: cannot open a save in " << dir << std::endl;
    return play;
  }
  auto counting = std::make_unique<CountingStore>(std::move(sqlite));
  CountingStore& store = *counting;
  app::GameSession session({dir.string(), 1, 1280, 720, true}, std::move(counting));
  std::ostringstream dayLines;
  app::Autoplay autoplay(session, days, dayLines, std::cerr);
  std::ostringstream scriptOut;
  app::ScriptRunner runner([&] { return autoplay.NextLine(); }, "autoplay", app::LinesTo(scriptOut),
                           app::LinesTo(std::cerr));
  if (std::string error; !session.Start(error)) {
    std::cerr << "sweepday_soak: " << error << std::endl;
    return play;
  }

  using Clock = std::chrono::steady_clock;
  FrameTimes dayFrames, idleFrames;
  int cleanedInIdle = 0;
  bool wasIdle = false;
  long writesBefore = 0, transactionsBefore = 0;
  std::size_t reported = 0;
  // A day's line comes from the autopilot once the next day has settled; the figures since the
  // last line go with it.
  auto takeDayLine = [&] {
    const std::string lines = dayLines.str();
    const std::size_t end = lines.find('\n', reported);
    if (end == std::string::npos) return;
    play.autopilotLines.push_back(lines.substr(reported, end - reported));
    const nlohmann::json line = nlohmann::json::parse(play.autopilotLines.back());
    reported = end + 1;
    play.days.push_back({{"day", line["day"]},
                         {"map", line["map"]},
                         {"frames", dayFrames.count()},
                         {"frameMicroseconds", dayFrames.MeanMicroseconds()},
                         {"dayMilliseconds", dayFrames.TotalMilliseconds()},
                         {"medianFrameMicroseconds", dayFrames.MedianMicroseconds()},
                         {"idleFrameMicroseconds", idleFrames.MedianMicroseconds()},
                         {"idleCleaned", cleanedInIdle},
                         {"residentKb", ResidentKb()},
                         {"objects", SceneObjects(session.world())},
                         {"peakKb", PeakKb()},
                         {"writes", store.writes - writesBefore},
                         {"transactions", store.transactions - transactionsBefore}});
    if (print) std::cout << play.days.back().dump() << std::endl;
    if (play.days.size() <= 10) play.firstTenDays.Add(dayFrames);
    if (static_cast<int>(play.days.size()) > days - 10) play.lastTenDays.Add(dayFrames);
    dayFrames.Clear();
    idleFrames.Clear();
    writesBefore = store.writes;
    transactionsBefore = store.transactions;
  };
  while (true) {
    runner.BeforeFrame(session);
    const bool idle = autoplay.settling();
    // A day starts with nothing cleaned.
    if (wasIdle && !idle) cleanedInIdle = BushesCleaned(session.world());
    wasIdle = idle;
    takeDayLine();
    if (runner.finished() || session.world().quitRequested) break;
    const auto start = Clock::now();
    session.Frame(1.0 / 60.0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    dayFrames.Add(seconds);
    if (idle) idleFrames.Add(seconds);
  }
  session.Close();
  std::filesystem::remove_all(dir);
  play.finished = !autoplay.stuck() && !play.days.empty();
  return play;
}

}  // namespace

int main(int argc, char** argv) {
  const int days = argc > 1 ? std::atoi(argv[1]) : 100;
  if (days < 1 || days > 10000) {
    std::cerr << "sweepday_soak: DAYS must be from 1 to 10000" << std::endl;
    return 2;
  }
  const std::filesystem::path dir =
      argc > 2 ? std::filesystem::path(argv[2])
               : std::filesystem::temp_directory_path() / ("sweepday-soak-" + std::to_string(getpid()));
  const Play play = PlayDays(days, dir, true);
  if (!play.finished) return 1;
  // The same first days once more in the same process: what the earlier days left behind in it
  // (memory, lists, caches) shows as a difference from the first play, the game being the same.
  const Play again = PlayDays(std::min(days, 10), dir, false);
  if (!again.finished) return 1;
  const bool sameDays =
      std::equal(again.autopilotLines.begin(), again.autopilotLines.end(), play.autopilotLines.begin());
  nlohmann::json summary = {{"first", play.days.front()},
                            {"last", play.days.back()},
                            {"firstTenDays", Figures(play.firstTenDays)},
                            {"lastTenDays", Figures(play.lastTenDays)},
                            {"firstTenDaysAgain", Figures(again.firstTenDays)},
                            {"againResidentKb", again.days.back()["residentKb"]},
                            {"againSameDays", sameDays}};
  for (const auto& day : play.days)
    if (day["map"] == play.days.back()["map"]) {
      summary["firstOnLastMap"] = day;
      break;
    }
  std::cout << summary.dump() << std::endl;
  return sameDays ? 0 : 1;
}
