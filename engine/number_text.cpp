#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Only its shortest-digits algorithm (Grisu2), which the state line's numbers use already.
#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Shortest digits that end in a 5 just past the sixth: printf rounds the exact value, which may
// lie a little above or below that 5, or on it, where the even side wins.
bool TieGoesUp(const char* digits, int length, int decimalExponent, double value) {
  double tie = 0;  // the digits as a whole number, below 2^53
  for (int i = 0; i < length; ++i) tie = tie * 10 + (digits[i] - '0');
  const bool evenUp = (digits[length - 2] - '0') % 2 != 0;
  if (decimalExponent < -22 || decimalExponent > 22) return true;
  // value against tie × 10^decimalExponent, each product split exactly by fma into its rounded
  // part and the rest.
  double difference = 0;
  if (decimalExponent < 0) {
    const double power = kPowers[-decimalExponent];
    const double product = value * power;
    difference = (product - tie) + std::fma(value, power, -product);
  } else {
    const double power = kPowers[decimalExponent];
    const double product = tie * power;
    difference = (value - product) - std::fma(tie, power, -product);
  }
  return difference > 0 || (difference == 0 && evenUp);
}

}  // namespace

std::string NumberText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  std::string out = std::signbit(value) ? "-" : "";
  if (value == 0) return out + "0";
  // The shortest digits that read back as the value, then rounded to six.
  char digits[32];
  int length = 0;
  int decimalExponent = 0;
  nlohmann::detail::dtoa_impl::grisu2(digits, length, decimalExponent, std::abs(value));
  int exponent = length - 1 + decimalExponent;  // of the first digit
  constexpr int kSignificant = 6;
  if (length > kSignificant) {
    const bool up = digits[kSignificant] > '5' ||
                    (digits[kSignificant] == '5' &&
                     (length > kSignificant + 1 || TieGoesUp(digits, length, decimalExponent, std::abs(value))));
    length = kSignificant;
    for (int i = length - 1; up && i >= 0; --i) {
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
      if (i == 0) {
        digits[0] = '1';
        ++exponent;
      }
    }
  }
  while (length > 1 && digits[length - 1] == '0') --length;
  const std::string_view shown(digits, static_cast<std::size_t>(length));
  if (exponent < -4 || exponent >= kSignificant) {
    out += shown[0];
    if (length > 1) out.append(".").append(shown.substr(1));
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(shown);
  } else if (length <= exponent + 1) {
    out.append(shown).append(static_cast<std::size_t>(exponent + 1 - length), '0');
  } else {
    const int wholeDigits = exponent + 1;
    const auto whole = static_cast<std::size_t>(wholeDigits);
    out.append(shown.substr(0, whole)).append(".").append(shown.substr(whole));
  }
  return out;
}

std::string FixedText(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 9);
  if (!std::isfinite(value)) return NumberText(value);
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Rounded as printf rounds the exact value: the product's own rounding error (exact through
  // fma) settles a product that came out on a half, and a true half goes to the even side.
  const double product = std::abs(value) * scale;
  // Figures from 2^52 on are not shown by the game; they keep the form of %g.
  if (!(product < 4.5e15)) return NumberText(value);
  const double error = std::fma(std::abs(value), scale, -product);
  const double below = std::floor(product);
  const double part = product - below;
  const bool odd = std::fmod(below, 2) != 0;
  const bool up = part > 0.5 || (part == 0.5 && (error > 0 || (error == 0 && odd)));
  const auto units = static_cast<std::uint64_t>(below) + (up ? 1 : 0);
  const auto factor = static_cast<std::uint64_t>(scale);
  std::string out = std::signbit(value) ? "-" : "";
  out += std::to_string(units / factor);
  if (decimals > 0) {
    std::string fraction = std::to_string(units % factor);
    out.append(".").append(static_cast<std::size_t>(decimals) - fraction.size(), '0').append(fraction);
  }
  return out;
}

}  // namespace platform
