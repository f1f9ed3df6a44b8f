#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/sqlite_prefs.h"

namespace {

// One committed, synced write, the cost the game pays each time a saved value changes.
void BM_SqlitePrefsDurableWrite(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "prefs_bench_XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary directory");
    return;
  }
  {
    auto store = platform::SqlitePrefs::Open(dir + "/progress.db");
    if (!store) {
      state.SkipWithError("cannot open the store");
      return;
    }
    std::int32_t money = 0;
    for (auto _ : state) store->Write("money", ++money);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqlitePrefsDurableWrite);

}  // namespace
