// The real game frame, headless, on the largest map (map 9): a whole GameSession with the
// progress kept in memory, past the boot and the map's presentation.
//  - BM_GameFrameStaticBushes: one idle frame with N extra bushes of the game's own template
//    lying far from the player, which never move; `ratioTo100` compares with N = 100.
//  - BM_GameFrameCleaning: one frame while the player walks from bush to bush cleaning them.
// `allocationsPerFrame` counts the heap allocations of a frame (optimised build only).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/core/game_session.h"
#include "app/core/game_state.h"
#include "bench/allocation_count.h"
#include "content/bush_template.h"
#include "content/game_data.h"
#include "engine/memory_prefs.h"
#include "flow/SavedKeys.h"
#include "platform/joystick.h"
#include "platform/prefs_store.h"

namespace {

constexpr int kLargestMap = 9;
constexpr double kFrame = 1.0 / 60;
// Boot, map load and the map's presentation are over by then.
constexpr int kWarmUpFrames = 600;

// A game session on the largest map with a fresh save held in memory.
class LargestMapSession {
public:
  LargestMapSession()
      : dataDir_(std::filesystem::temp_directory_path() / ("sweepday-frame-bench-" + std::to_string(::getpid()))),
        session_(std::make_unique<app::GameSession>(app::SessionSettings{dataDir_.string(), 1, 1280, 720, true})) {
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

// Bushes on a square grid well outside the map (it spans 66 units around the origin), so the
// player never reaches them; the kinds take turns.
void AddStaticBushes(platform::World& world, int count) {
  const content::BushData bushes = content::LoadGameData().bushes;
  std::vector<platform::Template> kinds;
  for (const auto& [name, kind] : bushes.kinds) kinds.push_back(content::BushTemplate(name, bushes));
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  for (int i = 0; i < count; ++i) {
    const platform::Vec3 at(100 + (i % side) * 1.5f, 0, 100 + (i / side) * 1.5f);
    platform::Instantiate(kinds[i % kinds.size()], at, platform::Quat(1, 0, 0, 0));
  }
  world.Tick(kFrame);
}

// Frames of the session are counted into `allocationsPerFrame` between Begin and End.
class AllocationsPerFrame {
public:
  void Begin() { before_ = bench::AllocationsSoFar(); }
  void End() { total_ += bench::AllocationsSoFar() - before_; }
  void Report(benchmark::State& state) const {
    if (bench::AllocationsCounted())
      state.counters["allocationsPerFrame"] = static_cast<double>(total_) / static_cast<double>(state.iterations());
  }

private:
  std::size_t before_ = 0;
  std::size_t total_ = 0;
};

double SecondsPerFrame(benchmark::State& state, app::GameSession& session) {
  using Clock = std::chrono::steady_clock;
  Clock::duration spent{};
  AllocationsPerFrame allocations;
  for (auto _ : state) {
    const auto start = Clock::now();
    allocations.Begin();
    session.Frame(kFrame);
    allocations.End();
    spent += Clock::now() - start;
  }
  allocations.Report(state);
  return std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
}

void BM_GameFrameStaticBushes(benchmark::State& state) {
  static double secondsWith100 = 0;
  LargestMapSession rig;
  if (!rig.started()) {
    state.SkipWithError(rig.error().c_str());
    return;
  }
  const int extra = static_cast<int>(state.range(0));
  AddStaticBushes(rig.session().world(), extra);
  const double seconds = SecondsPerFrame(state, rig.session());
  if (extra == 100) secondsWith100 = seconds;
  if (secondsWith100 > 0) state.counters["ratioTo100"] = seconds / secondsWith100;
  state.counters["bushes"] = app::GameState(rig.session().world())["bushes"]["total"].get<double>();
}
BENCHMARK(BM_GameFrameStaticBushes)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Steers toward the nearest bush the pump is strong enough for; holds still when none is left.
void SteerToNearestBush(app::GameSession& session) {
  const auto state = app::GameState(session.world());
  if (!state.contains("bushes") || !state.contains("player") || !state.contains("levels")) return;
  const float x = state["player"]["x"].get<float>();
  const float z = state["player"]["z"].get<float>();
  const float power = state["levels"]["power"].get<float>();
  float bestX = 0, bestZ = 0, best = INFINITY;
  for (const auto& bush : state["bushes"]["lying"]) {
    if (bush[2].get<float>() > power) continue;
    const float dx = bush[0].get<float>() - x, dz = bush[1].get<float>() - z;
    if (const float d = std::hypot(dx, dz); d < best) {
      best = d;
      bestX = dx;
      bestZ = dz;
    }
  }
  if (best == INFINITY || best < 0.3f) {
    session.world().joystick().SetAxes(0, 0);
  } else {
    session.world().joystick().SetAxes(bestX / best, bestZ / best);
  }
}

void BM_GameFrameCleaning(benchmark::State& state) {
  LargestMapSession rig;
  if (!rig.started()) {
    state.SkipWithError(rig.error().c_str());
    return;
  }
  const int cleanedBefore = app::GameState(rig.session().world())["bushes"]["cleaned"].get<int>();
  int frame = 0;
  AllocationsPerFrame allocations;
  for (auto _ : state) {
    // Choosing a target reads the whole game state: not part of the frame.
    if (frame++ % 10 == 0) {
      state.PauseTiming();
      SteerToNearestBush(rig.session());
      state.ResumeTiming();
    }
    allocations.Begin();
    rig.session().Frame(kFrame);
    allocations.End();
  }
  allocations.Report(state);
  state.counters["cleaned"] =
      app::GameState(rig.session().world())["bushes"]["cleaned"].get<int>() - cleanedBefore;
}
BENCHMARK(BM_GameFrameCleaning)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
