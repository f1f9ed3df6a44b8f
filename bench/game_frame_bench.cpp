// The real game frame, headless, on the largest map (map 9): a whole GameSession with the
// progress kept in memory, past the boot and the map's presentation.
//  - BM_GameFrameStaticBushes: one idle frame with N extra bushes of the game's own template
//    lying far from the player, which never move; `ratioTo100` compares with N = 100.
//  - BM_GameFrameCleaning: one frame while the player walks from bush to bush cleaning them.
// `allocationsPerFrame` counts the heap allocations of a frame (optimised build only).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "app/session/game_session.h"
#include "app/state/game_state.h"
#include "bench/allocation_count.h"
#include "bench/largest_map_session.h"
#include "platform/joystick.h"

namespace {

using bench::AddStaticBushes;
using bench::kFrame;
using bench::LargestMapSession;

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
  state.counters["cleaned"] = app::GameState(rig.session().world())["bushes"]["cleaned"].get<int>() - cleanedBefore;
}
BENCHMARK(BM_GameFrameCleaning)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
