// Numbers as text for messages and on-screen figures (normal doubles), without printf, whose
// float formatting is a large part of the browser's download.
#pragma once

#include <string>

namespace platform {

// As printf's "%g" writes it: six significant digits, trailing zeros dropped, an exponent
// ("1e+09") below 1e-4 and from 1e6 on.
std::string NumberText(double value);

// A fixed number of decimals (at most 9), as "%.Nf" writes it.
std::string FixedText(double value, int decimals);

}  // namespace platform
