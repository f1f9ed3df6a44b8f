/*
 * Times five writes and a commit per iteration against a database in a fresh temporary directory.
 * Opening the store and removing the directory stay outside the timed loop.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/sqlite_prefs.h"

namespace {

// The store's work for a frame in which one bush is cleaned: the five keys it changes,
// committed together.
void BM_SqlitePrefsFrameCommit(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "prefs_bench_XXXXXX").string();
  // mkdtemp replaces the X's in place, so dir holds the real path afterwards.
  if (::mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary directory");
    return;
  }
  {
    // The inner block ends the store's lifetime before remove_all deletes its directory.
    auto store = platform::SqlitePrefs::Open(dir + "/progress.db");
    if (!store) {
      state.SkipWithError("cannot open the store");
      return;
    }
    std::int32_t cleaned = 0;
    std::string record;
    for (auto _ : state) {
      ++cleaned;
      record += std::to_string(cleaned % 90) + "/";
      // Keeps the string near 300 characters at most, so later iterations do not write ever longer
      // values.
      if (record.size() > 300) record.clear();
      store->Write("totalbushhadclean", cleaned);
      store->Write("totalmassbush", cleaned * 3);
      store->Write("bushhadclean", record);
      store->Write("mass", static_cast<float>(cleaned % 80));
      store->Write("bushindex", cleaned % 10);
      store->Commit();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqlitePrefsFrameCommit);

}  // namespace
