/*
 * Copies text byte by byte into a form fit for messages, turning a newline, for one, into \x0a.
 * The limit counts source bytes, so the result can be longer.
 */
#include "app/script/excerpt.h"

namespace app {

std::string Escaped(std::string_view text, std::size_t most) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < most; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Escaping the backslash and quote keeps a literal one distinguishable from those added here.
    if (c >= 0x20 && c < 0x7f && c != '\\' && c != '\'') {
      out += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out.append("\\x").append(1, kHex[c >> 4]).append(1, kHex[c & 15]);
    }
  }
  if (text.size() > most) out += "...";
  return out;
}

std::string Quoted(std::string_view text, std::size_t most) { return "'" + Escaped(text, most) + "'"; }

}  // namespace app
