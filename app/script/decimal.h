// Reading a decimal number from text the way std::from_chars does (the whole text, no leading
// space, no plus sign, no hexadecimal), also where the standard library's from_chars reads
// integers only, as the browser build's does, and without strtod, whose long-double arithmetic
// the browser would download.
#pragma once

#include <cstdint>
#include <string>

namespace app {

enum class DecimalResult { Ok, NotANumber, OutOfRange };

// Also "inf", "infinity" and "nan", any case. The nearest double where the number has at most
// 15 significant digits and a power of ten within 22 of them (every number a script writes);
// within an ulp or two otherwise.
DecimalResult ReadDecimal(const std::string& text, double& out);

// digits × 10^exponent, through exact powers of ten up to 10^22.
double ScaledDecimal(std::uint64_t digits, int exponent);

}  // namespace app
