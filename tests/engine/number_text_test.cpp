// Messages and figures keep printf's forms: NumberText is "%g" and FixedText "%.Nf" (for normal doubles:
// the game shows no subnormal ones).
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

// Gives the C library's own text as the expected value. The buffer holds 64 characters and
// snprintf cuts off anything longer, so huge values must not be printed here with a fixed-point
// format.
std::string Printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

TEST(NumberTextTest, WritesWhatPercentGWrites) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const double value : {0.0,
                             -0.0,
                             1.0,
                             -2.0,
                             0.5,
                             0.45,
                             -0.45f + 0.0,
                             0.1f + 0.0,
                             1.0 / 3,
                             2000.0,
                             179.0,
                             999999.0,
                             999999.5,
                             1e6,
                             1e9,
                             -3e7,
                             123456.0,
                             1234567.0,
                             0.0001,
                             0.00012345,
                             0.00001,
                             1e-300,
                             1e300,
                             9.9999949,
                             0.99999951,
                             908696.5,
                             908697.5,
                             12345650.0,
                             std::numeric_limits<double>::max(),
                             inf,
                             -inf}) {
    EXPECT_EQ(platform::NumberText(value), Printed("%g", value)) << value;
  }
  // NaN is checked against a literal because printf may write it with a sign.
  EXPECT_EQ(platform::NumberText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(NumberTextTest, MatchesPercentGOverFloatsOfEveryScale) {
  // A fixed seed makes a failure repeatable.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 12);
  for (int i = 0; i < 20000; ++i) {
    // The game shows floats, whose shortest digits never sit on a six-digit tie.
    const float value = static_cast<float>(mantissa(random) * std::pow(10.0, exponent(random)));
    ASSERT_EQ(platform::NumberText(value), Printed("%g", value)) << value;
  }
}

// Rounding follows the stored binary value: 0.015 lies slightly below its decimal form and gives
// 0.01 with two decimals, while 0.125 is stored exactly and is a true tie. A small negative such
// as -0.001 keeps its sign as -0.00.
TEST(NumberTextTest, FixedTextWritesWhatPercentFWrites) {
  for (const double value :
       {0.0, 1.0, 2.345, -2.345, 0.005, 0.015, 16.666666, -0.001, 1234.5678, 0.125, 0.0078125, 2.5})
    for (const int decimals : {0, 2, 6}) {
      const std::string format = "%." + std::to_string(decimals) + "f";
      EXPECT_EQ(platform::FixedText(value, decimals), Printed(format.c_str(), value)) << value << " " << decimals;
    }
}

}  // namespace
