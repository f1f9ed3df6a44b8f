// Script numbers read without strtod: the same result and the same double as strtod gives.
#include "app/script/decimal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using app::DecimalResult;

TEST(DecimalTest, ReadsWhatStrtodReads) {
  for (const std::string text :
       {"3.7", "-0.25", "1e5", "1E-3", "0", "-0", ".5", "5.", "00012", "0.1", "16.666666", "-12345.678901234", "2.5e-7",
        "1e22", "9007199254740993", "123456789012345", "0.000001"}) {
    // Starts at a value that none of the texts has, so an Ok without a written result is noticed.
    double read = -1;
    ASSERT_EQ(app::ReadDecimal(text, read), DecimalResult::Ok) << text;
    EXPECT_EQ(read, std::strtod(text.c_str(), nullptr)) << text;
    // -0.0 == 0.0 holds, so the text "-0" needs its sign compared separately.
    EXPECT_EQ(std::signbit(read), std::signbit(std::strtod(text.c_str(), nullptr))) << text;
  }
  double read = 0;
  ASSERT_EQ(app::ReadDecimal("1234567890123456789012345e-5", read), DecimalResult::Ok);
  // Near 1.2e19 neighbouring doubles are 2048 apart, so this 25-digit text may end up to four
  // steps away from the literal.
  EXPECT_NEAR(read, 1234567890123456789012345e-5, 1e4);
}

TEST(DecimalTest, InfinitiesAndNanAreReadAndTheRestRefused) {
  double read = 0;
  EXPECT_EQ(app::ReadDecimal("-Infinity", read), DecimalResult::Ok);
  EXPECT_EQ(read, -INFINITY);
  EXPECT_EQ(app::ReadDecimal("inf", read), DecimalResult::Ok);
  EXPECT_EQ(app::ReadDecimal("NaN", read), DecimalResult::Ok);
  EXPECT_TRUE(std::isnan(read));
  // 1e-310 still fits a double as a subnormal, yet is refused like the values that overflow or
  // vanish.
  for (const std::string text : {"1e400", "-1e400", "1e-400", "1e-310"})
    EXPECT_EQ(app::ReadDecimal(text, read), DecimalResult::OutOfRange) << text;
  // strtod would accept "+1", "1e+5", "0x10" and a leading space; ReadDecimal is stricter and must
  // also use up the whole text.
  for (const std::string text :
       {"", "-", ".", "abc", "1e", "1e-", "1.2.3", " 1", "1 ", "+1", "0x10", "1e+5", "infinit", "--1"})
    EXPECT_EQ(app::ReadDecimal(text, read), DecimalResult::NotANumber) << text;
}

}  // namespace
