#include "app/core/decimal.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace app {

DecimalResult ReadDecimal(const std::string& text, double& out) {
  // The game never changes the C locale, so strtod reads a point as the decimal mark.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) ||
      text.find_first_of("+xX") != std::string::npos)
    return DecimalResult::NotANumber;
  char* parsed = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &parsed);
  if (parsed != text.c_str() + text.size()) return DecimalResult::NotANumber;
  if (errno == ERANGE) return DecimalResult::OutOfRange;
  out = value;
  return DecimalResult::Ok;
}

}  // namespace app
