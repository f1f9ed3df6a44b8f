/*
 * Checks when a stored value becomes visible in the save file on disk. The test writes through
 * PrefsStore, then reads the file separately with OnFile before and after each of three moments:
 * the end of a frame, a pause and the close. The moments share one session and run in that order,
 * with the close last.
 */
#include "app/session/game_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"

namespace {

namespace fs = std::filesystem;

// What the save file holds for `key`, read as another program would.
std::optional<platform::PrefsValue> OnFile(const std::string& dataDir, const std::string& key) {
  std::vector<std::pair<std::string, platform::PrefsValue>> entries;
  std::string error;
  if (!platform::SqlitePrefs::ReadAll(platform::SaveFilePath(dataDir), entries, error)) return std::nullopt;
  for (const auto& [name, value] : entries)
    if (name == key) return value;
  return std::nullopt;
}

TEST(GameSessionTest, WritesReachTheSaveAtTheEndOfTheFrameAndWhenTheAppPausesOrCloses) {
  const fs::path dir = fs::path(testing::TempDir()) / ("sweepday-session-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  {
    // Lives in its own block, so the session is gone before its directory is removed.
    app::GameSession session({dir.string()});
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"end of a frame", [&] { session.Frame(1.0 / 60.0); }},
        {"pause", [&] { session.SetPaused(true); }},
        {"close", [&] { session.Close(); }},
    };
    std::int32_t probe = 0;
    for (const auto& [moment, happen] : moments) {
      SCOPED_TRACE(moment);
      // A new number each round (1, 2, 3), so a value left from the previous moment cannot pass
      // for this one.
      platform::PrefsStore::SetInt("probe", ++probe);
      EXPECT_NE(OnFile(dir.string(), "probe"), platform::PrefsValue(probe)) << "committed before its moment";
      happen();
      EXPECT_EQ(OnFile(dir.string(), "probe"), platform::PrefsValue(probe));
    }
  }
  fs::remove_all(dir);
}

}  // namespace
