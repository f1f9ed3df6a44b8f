// Reading a decimal number from text the way std::from_chars does (the whole text, no leading
// space, no plus sign, no hexadecimal), also where the standard library's from_chars reads
// integers only, as the browser build's does.
#pragma once

#include <string>

namespace app {

enum class DecimalResult { Ok, NotANumber, OutOfRange };

DecimalResult ReadDecimal(const std::string& text, double& out);

}  // namespace app
