/*
 * Feeds markup strings to the parser from a table and compares the spans it returns, each a run of
 * text with a colour or with none. Colour tags nest, so a closing tag goes back to the colour
 * around it. Whatever is not a complete, known tag has to come through as plain text, in one span
 * with its surroundings.
 */
#include "engine/text_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Color;
using platform::ParseMarkup;
using platform::TextSpan;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
// The hex alpha 80 is 128 of 255, about 0.502, so 0.5 would not match the parsed colour.
const Color kHalfBlue{0, 0, 1, 128 / 255.0f};

struct MarkupCase {
  std::string name;
  std::string markup;
  std::vector<TextSpan> spans;
};

TEST(TextMarkupTest, SplitsTextIntoColouredSpans) {
  const std::vector<MarkupCase> cases = {
      {"empty", "", {}},
      {"plain", "Clean 80%", {{"Clean 80%", std::nullopt}}},
      {"one colour",
       "Get <color=#FF0000>200</color> now",
       {{"Get ", std::nullopt}, {"200", kRed}, {" now", std::nullopt}}},
      {"lower-case hex with alpha", "<color=#0000ff80>x</color>", {{"x", kHalfBlue}}},
      {"nested",
       "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
       {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", std::nullopt}}},
      {"unclosed runs to the end", "a<color=#00FF00>b", {{"a", std::nullopt}, {"b", kGreen}}},
      {"stray closing tag is text", "a</color>b", {{"a</color>b", std::nullopt}}},
      {"short hex is text", "<color=#F00>x</color>", {{"<color=#F00>x</color>", std::nullopt}}},
      {"bad digit is text", "<color=#GG0000>x", {{"<color=#GG0000>x", std::nullopt}}},
      {"unknown tag is text", "<b>bold</b>", {{"<b>bold</b>", std::nullopt}}},
      {"tag without end is text", "1 < 2 <color=#FF0000", {{"1 < 2 <color=#FF0000", std::nullopt}}},
      {"lone angle brackets", "<<>>", {{"<<>>", std::nullopt}}},
      {"empty coloured run vanishes", "<color=#FF0000></color>x", {{"x", std::nullopt}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseMarkup(c.markup), c.spans);
  }
}

}  // namespace
