// The page's JSON text as the program reads it: what JSON.stringify writes comes back whole
// (floats the game stored exactly), and what is not one JSON value is refused.
#include "app/web/page_json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

using Kind = content::ContentNode::Kind;

TEST(PageJsonTest, ReadsTheValuesThePageWrites) {
  const auto read = app::ReadPageJson(
      R"( [["k\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00", "i", -9223372036854775808, 18446744073709551615], {"b": false, "a": null}] )");
  ASSERT_TRUE(read);
  const auto& entry = read->items[0];
  EXPECT_EQ(entry.items[0].text, "k\"\\/\b\f\n\r\t\xc3\xa9\xf0\x9f\x98\x80");
  EXPECT_EQ(entry.items[2].kind, Kind::Integer);
  EXPECT_EQ(entry.items[2].integer, INT64_MIN);
  EXPECT_EQ(entry.items[3].integer, INT64_MAX);  // held at the highest
  ASSERT_NE(read->items[1].Find("b"), nullptr);
  EXPECT_EQ(read->items[1].Find("b")->kind, Kind::Boolean);
  EXPECT_EQ(read->items[1].Find("a")->kind, Kind::Null);
}

TEST(PageJsonTest, FloatsComeBackAsTheyWereWritten) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> any(-1e6f, 1e6f);
  for (int i = 0; i < 20000; ++i) {
    // Odd rounds cover the full range up to a million; even rounds shrink the value to at most
    // about 0.001, so many texts carry a negative exponent such as e-05.
    const float value = i % 2 ? any(random) : any(random) * 1e-9f;
    char text[40];
    // Seventeen significant digits identify a double exactly, and widening a float to double loses
    // nothing, so narrowing the parsed number must give back the same float.
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
    const auto read = app::ReadPageJson(text);
    ASSERT_TRUE(read) << text;
    ASSERT_EQ(static_cast<float>(read->number), value) << text;
  }
  // A number too large for a double is still valid JSON grammar, so it reads as infinity and is
  // not refused.
  EXPECT_EQ(app::ReadPageJson("1e400")->number, std::numeric_limits<double>::infinity());
  EXPECT_EQ(app::ReadPageJson("-2.5E-3")->number, -0.0025);
}

TEST(PageJsonTest, RefusesWhatIsNotOneValue) {
  for (const char* text : {"", "[", "[1,]", "[1 2]", "{\"a\" 1}", "{1: 2}", "01", "1.", ".5", "-", "1e", "+1",
                           "\"\\x\"", "\"\\ud800\"", "\"\\udc00\"", "\"a\nb\"", "tru", "[] []", "\"open"}) {
    EXPECT_FALSE(app::ReadPageJson(text)) << text;
  }
  // The brackets balance, so the depth of 100 is the sole reason to refuse this text.
  EXPECT_FALSE(app::ReadPageJson(std::string(100, '[') + std::string(100, ']'))) << "nested too deeply";
}

}  // namespace
