// The window front end is a module loaded only when a window opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/game_process.h"
#include "tests/e2e/run_dir_test.h"

namespace {

class WindowModuleTest : public e2e::RunDirTest {};

TEST_F(WindowModuleTest, WindowlessModesLoadNoWindowSoundOrGlLibrary) {
  // The headless run plays on for half a second, so a library loaded after start-up is caught too.
  const std::string script = WriteScript("wait 0.5\nstate\nquit\n");
  for (const std::string& args : {"--headless --script " + script, std::string("--print-save")}) {
    SCOPED_TRACE(args);
    // LD_DEBUG=libs makes glibc's loader print the libraries it searches for and initialises, so
    // one opened later with dlopen shows up as well as one linked in.
    const e2e::RunResult run = e2e::RunSweepday(args + " --data-dir " + Data(), true, "LD_DEBUG=libs");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The loader's trace is there at all: the save library is always loaded.
    ASSERT_NE(run.out.find("libsqlite3"), std::string::npos) << run.out;
    for (const char* library : {"libSDL2", "libGLESv2", "libEGL", "libasound", "libpulse", "libX11", "sweepday_window"})
      EXPECT_EQ(run.out.find(library), std::string::npos) << library << " was loaded";
  }
}

TEST_F(WindowModuleTest, AMissingModuleIsNamedAndPointsToHeadless) {
  // Only the executable is copied, so sweepday_window.so is not put beside it and the load fails.
  // The test relies on the module being looked for by the program's own location.
  const auto program = dir_ / "sweepday";
  std::filesystem::copy_file(SWEEPDAY_BINARY, program);
  const e2e::RunResult run = e2e::RunProgram(program.string(), "--data-dir " + Data(), true);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("the window cannot start: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("sweepday_window.so"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("use --headless"), std::string::npos) << run.out;
}

}  // namespace
