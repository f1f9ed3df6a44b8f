/*
 * Sets up saves for tests that begin late in a day: one function counts a map's bushes by running
 * the game on a throwaway save, the other turns such a count into the stored record of cleaned
 * bushes.
 */
#include "tests/e2e/near_the_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"
#include "saved/SavedKeys.h"
#include "tests/e2e/game_process.h"

namespace e2e {

int BushesOnMap(const std::string& probeDir, int map) {
  std::filesystem::remove_all(probeDir);
  platform::SqlitePrefs::Open(platform::SaveFilePath(probeDir))->Write(keys::daytotal, map);
  GameProcess game(probeDir);
  game.Send("wait 1");
  const int total = game.State()["bushes"]["total"].get<int>();
  EXPECT_EQ(game.Quit(), 0);
  std::filesystem::remove_all(probeDir);
  return total;
}

void RecordCleanedNearTheRequest(platform::PrefsBackend& store, int bushes, int cleansLeft, int massEach) {
  // Integer division rounds down: 33 bushes with 3 cleans left give 26 - 3 = 23 recorded.
  const int cleaned = std::max(0, bushes * 80 / 100 - cleansLeft);
  std::string record;
  // Three cleaned bushes give "0/1/2/", with a closing slash.
  for (int id = 0; id < cleaned; ++id) record += std::to_string(id) + "/";
  store.Write(keys::bushhadclean, record);
  store.Write(keys::totalbushhadclean, cleaned);
  store.Write(keys::totalmassbush, cleaned * massEach);
}

}  // namespace e2e
