/*
 * Checks that ParseCommandLine turns option words into settings and refuses bad input with an
 * exact message. One test reads a valid line, recognised by its empty error. The table holds one
 * refused line per row and compares the error text in full, so changing a message means changing
 * its row.
 */
#include "app/session/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits at whitespace, so a value containing spaces cannot be tested this way; the words start
// with the first option, without a program name.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(CommandLineTest, ReadsTheWindowAndScreenshotOptions) {
  const auto parsed =
      app::ParseCommandLine(Words("--size 640x960 --fullscreen --screenshot a.png --after 2.5 --seed 9"));
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.width, 640);
  EXPECT_EQ(parsed.options.height, 960);
  EXPECT_TRUE(parsed.options.fullscreen);
  EXPECT_EQ(parsed.options.screenshot, "a.png");
  EXPECT_DOUBLE_EQ(parsed.options.screenshotAfter, 2.5);
  EXPECT_EQ(parsed.options.seed, 9u);
}

struct BadLine {
  const char* name;
  const char* line;
  const char* error;
};

class CommandLineRefusedTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineRefusedTest, IsRefusedWithAReason) {
  EXPECT_EQ(app::ParseCommandLine(Words(GetParam().line)).error, GetParam().error);
}

// Common number parsers accept nan and inf, so these need rows of their own. A zero width is
// refused as malformed, while 100000 is well formed and meets the limit of 16384; 10001 is one
// past the day limit. In the last row the escape and bell bytes must come back as visible text
// such as \x1b, so that printing the error cannot control a terminal.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineRefusedTest,
    ::testing::Values(
        BadLine{"AfterNan", "--after nan", "--after needs a number of seconds, got 'nan'"},
        BadLine{"AfterInf", "--after inf", "--after needs a number of seconds, got 'inf'"},
        BadLine{"AfterNegative", "--after -1", "--after needs a number of seconds, got '-1'"},
        BadLine{"SizeZeroWide", "--size 0x720", "--size needs WIDTHxHEIGHT, got '0x720'"},
        BadLine{"SizeNoHeight", "--size 1280", "--size needs WIDTHxHEIGHT, got '1280'"},
        BadLine{"SeedNoValue", "--seed", "--seed needs a number"},
        BadLine{"HeadlessAndPrintSave", "--headless --print-save", "--headless and --print-save cannot be combined"},
        BadLine{"UnknownOption", "--fast", "unknown option '--fast'"},
        BadLine{"SizeTooLarge", "--size 100000x720", "--size: each side must be at most 16384, got '100000x720'"},
        BadLine{"AfterTooLong", "--after 1e30", "--after must be at most 3600 seconds, got '1e30'"},
        BadLine{"DaysZero", "--autoplay --days 0", "--days needs a whole number from 1 to 10000, got '0'"},
        BadLine{"DaysTooMany", "--autoplay --days 10001", "--days needs a whole number from 1 to 10000, got '10001'"},
        BadLine{"DaysWithoutAutoplay", "--headless --days 3", "--days is for --autoplay"},
        BadLine{"AutoplayAndScript", "--autoplay --script a.txt", "--autoplay plays by itself and takes no --script"},
        BadLine{"EscapeCodesQuotedSafely", "--\x1b]0;title\x07", "unknown option '--\\x1b]0;title\\x07'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
