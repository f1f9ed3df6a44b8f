/*
 * Pins how a script line becomes a command or is refused with a message, and how lines are cut
 * from a stream. Refusals are compared word for word, so a new wording fails here. Reading and
 * parsing share one length limit: the reader hands over one character more than allowed, and that
 * extra character makes the parser refuse the line.
 */
#include "app/script/script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/script/script_file.h"

namespace {

struct RefusedLine {
  const char* name;
  std::string line;
  std::string error;
};

class ScriptLineRefusedTest : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(ScriptLineRefusedTest, SaysWhatIsWrong) {
  EXPECT_EQ(app::ParseScriptLine(GetParam().line).error, GetParam().error);
}

// Long input is quoted by its first 40 characters and three dots, so the long number shows its 1
// and 39 zeros. In the last case "wait 1" and 995 spaces make 1001 characters, one too many even
// though the rest is blank.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptLineRefusedTest,
    ::testing::Values(RefusedLine{"endlessWait", "wait 1e30", "wait: SECONDS must be at most 3600, got 1e+30"},
                      RefusedLine{"justTooLong", "stick 0 1 3600.5", "stick: SECONDS must be at most 3600, got 3600.5"},
                      RefusedLine{"beyondADouble", "wait 1e400", "wait: '1e400' is out of range"},
                      RefusedLine{"notFinite", "wait inf", "wait: 'inf' is not a finite number"},
                      RefusedLine{"notFiniteAxis", "stick nan 0 1", "stick: 'nan' is not a finite number"},
                      RefusedLine{"farPoint", "walkto 0 -1e9", "walkto: X and Z must lie within 10000, got -1e+09"},
                      RefusedLine{"escapeCodes", "jump\x1b[2J\x07", "unknown command 'jump\\x1b[2J\\x07'"},
                      RefusedLine{"longWord", std::string(500, 'w'),
                                  "unknown command '" + std::string(40, 'w') + "...'"},
                      RefusedLine{"longNumber", "wait 1" + std::string(200, '0') + "x",
                                  "wait: '1" + std::string(39, '0') + "...' is not a number"},
                      RefusedLine{"longLine", "wait 1" + std::string(995, ' '), "line is longer than 1000 characters"}),
    [](const auto& info) { return std::string(info.param.name); });

// Axes beyond the range are clamped to 1 and -1 rather than refused, unlike a duration that is too
// long.
TEST(ScriptLineTest, StickAxesAreHeldToTheJoysticksTravel) {
  const auto parsed = app::ParseScriptLine("stick 3.4e38 -3.4e38 1");
  ASSERT_EQ(parsed.error, "");
  const auto& stick = std::get<app::StickCommand>(parsed.command);
  EXPECT_EQ(stick.h, 1.0f);
  EXPECT_EQ(stick.v, -1.0f);
  EXPECT_EQ(stick.seconds, 1.0f);
}

// 1e-45 lies below the smallest normal float, so the test asks for acceptance and a value that is
// not negative, not for an exact one.
TEST(ScriptLineTest, ATinyDurationIsANumber) {
  const auto parsed = app::ParseScriptLine("wait 1e-45");
  ASSERT_EQ(parsed.error, "");
  EXPECT_GE(std::get<app::WaitCommand>(parsed.command).seconds, 0.0f);
}

TEST(ScriptLineTest, ReadingStopsJustPastTheLongestLine) {
  std::istringstream in("state\n" + std::string(1'000'000, 'x') + "\nquit\n");
  EXPECT_EQ(app::ReadScriptLine(in), "state");
  const auto cut = app::ReadScriptLine(in);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->size(), app::kMaxScriptLine + 1);
  EXPECT_EQ(app::ParseScriptLine(*cut).error, "line is longer than 1000 characters");
  // The stream stands after the 6 characters of "state\n" and the cut line, so the rest of the
  // million was never consumed.
  EXPECT_EQ(in.tellg(), std::streampos(6 + app::kMaxScriptLine + 1));
}

// A blank line comes back as an empty string and the end of input as nullopt, so a caller can tell
// them apart.
TEST(ScriptLineTest, TheLastLineNeedsNoNewline) {
  std::istringstream in("wait 1\n\nquit");
  EXPECT_EQ(app::ReadScriptLine(in), "wait 1");
  EXPECT_EQ(app::ReadScriptLine(in), "");
  EXPECT_EQ(app::ReadScriptLine(in), "quit");
  EXPECT_EQ(app::ReadScriptLine(in), std::nullopt);
}

}  // namespace
