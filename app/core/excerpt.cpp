/*
 * Copies a bounded run of bytes into printable ASCII, so that a message can quote it on one line.
 */
#include "app/core/excerpt.h"

#include <cstdio>

namespace app {

std::string Escaped(std::string_view text, std::size_t most) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < most; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Backslash and quote are escaped too, so a quoted text cannot end early or imitate an escape:
    // a backslash becomes \x5c.
    if (c >= 0x20 && c < 0x7f && c != '\\' && c != '\'') {
      out += static_cast<char>(c);
    } else {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      out += code;
    }
  }
  if (text.size() > most) out += "...";
  return out;
}

std::string Quoted(std::string_view text, std::size_t most) { return "'" + Escaped(text, most) + "'"; }

}  // namespace app
