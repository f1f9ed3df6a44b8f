// sweepday_soak: the autopilot plays DAYS days (100 by default) from a fresh save, headless, on
// the device's SQLite store, and prints one JSON line per day: the simulation cost per frame
// (the wall-clock time of the frames divided by their count, and the same over the idle second that
// starts the next day, the same scene each time the map comes back), the resident and peak memory at
// the day's end, the objects in the scene, and the store writes and transactions the day made. A last line compares the
// first day with the last, and the first day on the last day's map with the last.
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

#include "app/core/autoplay.h"
#include "app/core/game_session.h"
#include "app/core/script_runner.h"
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

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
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
  std::filesystem::remove_all(dir);
  auto sqlite = platform::SqlitePrefs::Open(platform::SaveFilePath(dir.string()));
  if (!sqlite) {
    std::cerr << "sweepday_soak: cannot open a save in " << dir << std::endl;
    return 1;
  }
  auto counting = std::make_unique<CountingStore>(std::move(sqlite));
  CountingStore& store = *counting;
  app::GameSession session({dir.string(), 1, 1280, 720, true}, std::move(counting));
  std::ostringstream dayLines;
  app::Autoplay autoplay(session, days, dayLines, std::cerr);
  std::ostringstream scriptOut;
  app::ScriptRunner runner([&] { return autoplay.NextLine(); }, "autoplay", scriptOut, std::cerr);
  if (std::string error; !session.Start(error)) {
    std::cerr << "sweepday_soak: " << error << std::endl;
    return 1;
  }

  using Clock = std::chrono::steady_clock;
  std::vector<nlohmann::json> soaked;
  double frameSeconds = 0, idleSeconds = 0;
  long frames = 0, idleFrames = 0, writesBefore = 0, transactionsBefore = 0;
  std::size_t reported = 0;
  // A day's line comes from the autopilot once the next day has settled; the figures since the
  // last line go with it.
  auto takeDayLine = [&] {
    const std::string lines = dayLines.str();
    const std::size_t end = lines.find('\n', reported);
    if (end == std::string::npos) return;
    const nlohmann::json line = nlohmann::json::parse(lines.substr(reported, end - reported));
    reported = end + 1;
    soaked.push_back({{"day", line["day"]},
                      {"map", line["map"]},
                      {"frames", frames},
                      {"frameMicroseconds", std::round(frameSeconds / std::max(frames, 1L) * 1e7) / 10},
                      {"idleFrameMicroseconds", std::round(idleSeconds / std::max(idleFrames, 1L) * 1e7) / 10},
                      {"residentKb", ResidentKb()},
                      {"objects", SceneObjects(session.world())},
                      {"peakKb", PeakKb()},
                      {"writes", store.writes - writesBefore},
                      {"transactions", store.transactions - transactionsBefore}});
    std::cout << soaked.back().dump() << std::endl;
    frameSeconds = 0;
    frames = 0;
    idleSeconds = 0;
    idleFrames = 0;
    writesBefore = store.writes;
    transactionsBefore = store.transactions;
  };
  while (true) {
    runner.BeforeFrame(session);
    takeDayLine();
    if (runner.finished() || session.world().quitRequested) break;
    const bool idle = autoplay.settling();
    const auto start = Clock::now();
    session.Frame(1.0 / 60.0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    frameSeconds += seconds;
    ++frames;
    if (idle) {
      idleSeconds += seconds;
      ++idleFrames;
    }
  }
  session.Close();
  std::filesystem::remove_all(dir);
  if (autoplay.stuck()) return 1;
  if (soaked.empty()) return 1;
  nlohmann::json summary = {{"first", soaked.front()}, {"last", soaked.back()}};
  for (const auto& day : soaked)
    if (day["map"] == soaked.back()["map"]) {
      summary["firstOnLastMap"] = day;
      break;
    }
  std::cout << summary.dump() << std::endl;
  return 0;
}
