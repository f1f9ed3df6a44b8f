// The headless `state` line on the largest map (map 9), as the script command prints it, with N
// extra bushes of the game's own template lying outside the map: they are not on the line, so
// it should cost the same; `ratioTo0` compares with N = 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/state/game_state.h"
#include "bench/largest_map_session.h"

namespace {

void BM_StateLine(benchmark::State& state) {
  static double secondsWithout = 0;
  bench::LargestMapSession rig;
  if (!rig.started()) {
    state.SkipWithError(rig.error().c_str());
    return;
  }
  const int extra = static_cast<int>(state.range(0));
  bench::AddStaticBushes(rig.session().world(), extra);
  app::StateReader reader;
  std::size_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const std::string& line = reader.Line(rig.session().world());
    bytes = line.size();
    benchmark::DoNotOptimize(line.data());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                         static_cast<double>(state.iterations());
  if (extra == 0) secondsWithout = seconds;
  if (secondsWithout > 0) state.counters["ratioTo0"] = seconds / secondsWithout;
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StateLine)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
