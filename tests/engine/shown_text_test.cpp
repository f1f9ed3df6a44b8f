// Outside text printed in a message: what could steer a terminal is written out as \xNN, and
// everything else, other scripts included, reads as it is.
#include "engine/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownCase {
  const char* name;
  // A std::string rather than a char pointer, so that a case can hold a zero byte; that one passes
  // its length of 4 explicitly.
  std::string text;
  std::string shown;
};

class ShownTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, EscapesWhatCouldReachTheTerminalAsACode) {
  EXPECT_EQ(platform::ShownText(GetParam().text), GetParam().shown);
}

// A backslash is escaped as well, so text that merely looks like an escape cannot be taken for
// one. Valid UTF-8 passes unless it encodes a control character, as C2 9B does; bytes that form no
// valid character, such as a cut, overlong or surrogate sequence, are written out one by one. Some
// literals are split before "31m" because a \x escape would otherwise take in the digits that
// follow.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownTextTest,
    ::testing::Values(ShownCase{"PlainPath", "/home/me/.local/share/sweepday", "/home/me/.local/share/sweepday"},
                      ShownCase{"ColourCode", "/tmp/\x1b[31mred", "/tmp/\\x1b[31mred"},
                      ShownCase{"TitleSequence", "a\x1b]0;owned\x07z", "a\\x1b]0;owned\\x07z"},
                      ShownCase{"NewlineAndTab", "a\nb\tc", "a\\x0ab\\x09c"},
                      ShownCase{"NulAndDelete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
                      ShownCase{"Backslash", "a\\x1b", "a\\x5cx1b"},
                      ShownCase{"OtherScripts", "/home/j\xc3\xbcrgen/\xe6\x97\xa5", "/home/j\xc3\xbcrgen/\xe6\x97\xa5"},
                      ShownCase{"C1ControlInUtf8",
                                "a\xc2\x9b"
                                "31m",
                                "a\\xc2\\x9b31m"},
                      ShownCase{"LoneC1Byte",
                                "a\x9b"
                                "31m",
                                "a\\x9b31m"},
                      ShownCase{"CutSequence", "a\xe6\x97", "a\\xe6\\x97"},
                      ShownCase{"OverlongSlash", "a\xc0\xaf", "a\\xc0\\xaf"},
                      ShownCase{"Surrogate", "a\xed\xa0\x80", "a\\xed\\xa0\\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
