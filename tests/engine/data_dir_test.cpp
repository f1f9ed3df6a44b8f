/*
 * Runs the data directory lookup against a table of environment settings and compares the path it
 * returns. The environment belongs to the whole process, so the fixture saves both variables
 * before the test and puts them back afterwards.
 */
#include "engine/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace platform {
namespace {

// Restores the two variables the data directory depends on.
class DataDirTest : public testing::Test {
protected:
  void SetUp() override {
    for (auto& [name, saved] : vars) {
      // The value is copied into a string because a later setenv may invalidate the pointer from
      // getenv. An unset variable stays an empty optional.
      if (const char* value = std::getenv(name)) saved = value;
    }
  }
  void TearDown() override {
    for (const auto& [name, saved] : vars) Put(name, saved);
  }
  // No value removes the variable, while an empty string sets it to nothing; the table needs both.
  static void Put(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::pair<const char*, std::optional<std::string>> vars[2] = {{"XDG_DATA_HOME", {}}, {"HOME", {}}};
};

// An empty or relative XDG_DATA_HOME is passed over just like an unset one, and HOME is used.
TEST_F(DataDirTest, FallsBackFromXdgToHomeToWorkingDirectory) {
  struct Case {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/sweepday"},           {std::nullopt, "/home/p", "/home/p/.local/share/sweepday"},
      {"", "/home/p", "/home/p/.local/share/sweepday"}, {"relative/data", "/home/p", "/home/p/.local/share/sweepday"},
      {std::nullopt, std::nullopt, "./sweepday-data"},
  };
  for (const Case& c : cases) {
    Put("XDG_DATA_HOME", c.xdg);
    Put("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), c.expected)
        << "XDG_DATA_HOME=" << c.xdg.value_or("<unset>") << " HOME=" << c.home.value_or("<unset>");
  }
}

}  // namespace
}  // namespace platform
