// RunDirTest: a fixture with a fresh directory per test for the program's save and scripts,
// removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace e2e {

class RunDirTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ =
        std::filesystem::path(::testing::TempDir()) / ("sweepday-e2e-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The program's data directory (its save file lives here).
  std::string Data() const { return (dir_ / "data").string(); }
  std::string WriteScript(const std::string& text) {
    const auto path = dir_ / "script.txt";
    std::ofstream(path) << text;
    return path.string();
  }

  std::filesystem::path dir_;
};

}  // namespace e2e
