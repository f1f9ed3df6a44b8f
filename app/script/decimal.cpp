/*
 * Turns number text into a double without the C library's parser. ReadDecimal checks the form and
 * gathers the digits into one integer plus a power of ten, and ScaledDecimal joins the two. The
 * output is written just before an Ok return, so a refused text leaves the caller's value alone.
 */
#include "app/script/decimal.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

namespace app {
namespace {

bool SameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double ScaledDecimal(std::uint64_t digits, int exponent) {
  if (digits == 0) return 0;
  // A double holds powers of ten exactly up to 10^22, so a table entry adds no rounding error of
  // its own.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  double value = static_cast<double>(digits);
  // Leaving at infinity here, or at zero below, keeps the loops short even when the exponent runs
  // to hundreds of thousands.
  for (; exponent > 22; exponent -= 22) {
    value *= 1e22;
    if (std::isinf(value)) return value;
  }
  for (; exponent < -22; exponent += 22) {
    value /= 1e22;
    if (value == 0) return value;
  }
  return exponent >= 0 ? value * kPowers[exponent] : value / kPowers[-exponent];
}

DecimalResult ReadDecimal(const std::string& text, double& out) {
  if (text.empty() || text.find_first_of("+xX") != std::string::npos) return DecimalResult::NotANumber;
  const bool negative = text[0] == '-';
  const std::string_view rest = std::string_view(text).substr(negative ? 1 : 0);
  const double sign = negative ? -1 : 1;
  if (SameLetters(rest, "inf") || SameLetters(rest, "infinity")) {
    out = sign * std::numeric_limits<double>::infinity();
    return DecimalResult::Ok;
  }
  // The match on the first three letters proves there are at least three, so past the size test
  // rest[3] exists.
  if (SameLetters(rest.substr(0, 3), "nan") && (rest.size() == 3 || (rest[3] == '(' && rest.back() == ')'))) {
    out = std::numeric_limits<double>::quiet_NaN();
    return DecimalResult::Ok;
  }
  // Up to 19 significant digits exactly; later ones only move the decimal point.
  std::uint64_t digits = 0;
  int significant = 0;
  int exponent = 0;
  bool anyDigit = false;
  std::size_t at = 0;
  // Leading zeros are not counted as significant: "0.005" gives digits 5 and exponent -3, "12.5"
  // gives 125 and -1. Nineteen digits always fit in 64 bits.
  const auto take = [&](bool fraction) {
    for (; at < rest.size() && IsDigit(rest[at]); ++at) {
      anyDigit = true;
      if (significant < 19) {
        digits = digits * 10 + static_cast<std::uint64_t>(rest[at] - '0');
        if (digits != 0) ++significant;
        if (fraction) --exponent;
      } else if (!fraction) {
        ++exponent;
      }
    }
  };
  take(false);
  if (at < rest.size() && rest[at] == '.') {
    ++at;
    take(true);
  }
  if (!anyDigit) return DecimalResult::NotANumber;
  if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) {
    ++at;
    const bool down = at < rest.size() && rest[at] == '-';
    if (down) ++at;
    if (at >= rest.size() || !IsDigit(rest[at])) return DecimalResult::NotANumber;
    // Growth stops at six digits, so a long exponent cannot overflow the int.
    int written = 0;
    for (; at < rest.size() && IsDigit(rest[at]); ++at)
      if (written < 100000) written = written * 10 + (rest[at] - '0');
    exponent += down ? -written : written;
  }
  if (at != rest.size()) return DecimalResult::NotANumber;
  const double value = ScaledDecimal(digits, exponent);
  // As strtod reports it: a result too large for a double, or a nonzero number too small for one.
  if (std::isinf(value) || (digits != 0 && value < std::numeric_limits<double>::min()))
    return DecimalResult::OutOfRange;
  // The sign goes on last because the range test above compares magnitudes.
  out = sign * value;
  return DecimalResult::Ok;
}

}  // namespace app
