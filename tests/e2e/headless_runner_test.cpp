// End-to-end runs of the sweepday program in its windowless modes, on the sandbox scene.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode;
  std::string out;
};

class HeadlessRunnerTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("sweepday-e2e-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string WriteScript(const std::string& text) {
    const auto path = dir_ / "script.txt";
    std::ofstream(path) << text;
    return path.string();
  }

  // Runs sweepday with the arguments; stdout (and stderr when asked) is captured.
  RunResult Sweepday(const std::string& args, bool withStderr = false) {
    const std::string command = std::string(SWEEPDAY_BINARY) + " " + args + " --data-dir " + (dir_ / "data").string() +
                                (withStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    return {WEXITSTATUS(status), out};
  }

  static nlohmann::json LastJsonLine(const std::string& out) {
    const auto end = out.find_last_not_of('\n');
    const auto start = out.rfind('\n', end);
    return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end - start));
  }

  fs::path dir_;
};

TEST_F(HeadlessRunnerTest, WalksToAPointAndResumesThereAfterARestart) {
  const RunResult first = Sweepday("--headless --script " + WriteScript("walkto 3 4\nstate\nquit\n"));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  const auto state = LastJsonLine(first.out);
  EXPECT_EQ(state["scene"], "Sandbox");
  EXPECT_NEAR(state["player"]["x"].get<float>(), 3.0f, 0.5f);
  EXPECT_NEAR(state["player"]["z"].get<float>(), 4.0f, 0.5f);
  EXPECT_GT(state["frame"].get<int>(), 0);

  const RunResult second = Sweepday("--headless --script " + WriteScript("state\n"));
  ASSERT_EQ(second.exitCode, 0);
  const auto resumed = LastJsonLine(second.out);
  EXPECT_EQ(resumed["player"], state["player"]);
  EXPECT_EQ(resumed["steps"], state["steps"]);

  const RunResult save = Sweepday("--print-save");
  ASSERT_EQ(save.exitCode, 0);
  const auto dump = nlohmann::json::parse(save.out);
  EXPECT_EQ(dump["sandboxX"]["type"], "float");
  EXPECT_FLOAT_EQ(dump["sandboxX"]["value"].get<float>(), state["player"]["x"].get<float>());
  EXPECT_EQ(dump["sandboxSteps"]["value"], state["steps"]);
}

TEST_F(HeadlessRunnerTest, StickMovesForItsDurationThenReleases) {
  const RunResult run = Sweepday("--headless --script " + WriteScript("stick 1 0 0.5\nwait 1\nstate\n"));
  ASSERT_EQ(run.exitCode, 0);
  const auto state = LastJsonLine(run.out);
  EXPECT_NEAR(state["player"]["x"].get<float>(), 2.0f, 0.1f);
  EXPECT_NEAR(state["time"].get<double>(), 1.5, 0.02);
}

struct BadScript {
  const char* name;
  const char* script;
  const char* message;
};

class HeadlessRunnerBadScriptTest : public HeadlessRunnerTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(HeadlessRunnerBadScriptTest, ReportsTheLineAndExitsWithTwo) {
  const RunResult run = Sweepday("--headless --script " + WriteScript(GetParam().script), true);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find(GetParam().message), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HeadlessRunnerBadScriptTest,
    ::testing::Values(BadScript{"UnknownCommand", "state\n# fine\njump 3\n", "script.txt:3: unknown command 'jump'"},
                      BadScript{"NotANumber", "wait soon\n", "script.txt:1: wait: 'soon' is not a number"},
                      BadScript{"WrongArity", "stick 1 0\n", "script.txt:1: stick takes H V SECONDS"},
                      BadScript{"ExtraArgument", "quit now\n", "script.txt:1: quit takes no arguments"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessRunnerTest, BadOptionIsExplained) {
  const RunResult run = Sweepday("--headless --seed many", true);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.out.find("--seed needs a whole number, got 'many'"), std::string::npos);
}

TEST_F(HeadlessRunnerTest, StandardInputScriptAnswersEachStateAtOnce) {
  int toGame[2];
  int fromGame[2];
  ASSERT_EQ(::pipe(toGame), 0);
  ASSERT_EQ(::pipe(fromGame), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(toGame[0], 0);
    ::dup2(fromGame[1], 1);
    ::close(toGame[1]);
    ::close(fromGame[0]);
    const std::string data = (dir_ / "data").string();
    ::execl(SWEEPDAY_BINARY, SWEEPDAY_BINARY, "--headless", "--script", "-", "--data-dir", data.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(toGame[0]);
  ::close(fromGame[1]);
  FILE* in = ::fdopen(fromGame[0], "r");
  auto ask = [&](const std::string& command) {
    ASSERT_EQ(::write(toGame[1], command.data(), command.size()), static_cast<ssize_t>(command.size()));
  };
  ask("wait 0.5\nstate\n");
  std::array<char, 4096> line{};
  ASSERT_NE(std::fgets(line.data(), line.size(), in), nullptr);  // answered while the game still runs
  EXPECT_NEAR(nlohmann::json::parse(line.data())["time"].get<double>(), 0.5, 0.02);
  ask("quit\n");
  ::close(toGame[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::fclose(in);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
