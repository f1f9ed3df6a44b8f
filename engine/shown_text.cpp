#include "engine/shown_text.h"

#include <cstdint>

namespace platform {
namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at text[i] (overlong forms and surrogates
// refused), or 0 when it is not one; `code` is the character it encodes.
std::size_t Utf8Length(std::string_view text, std::size_t i, std::uint32_t& code) {
  const auto c = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
    code = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    code = c & 0x0F;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    code = c & 0x07;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if (!Continuation(next) || (k == 1 && (next < low || next > high))) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  return length;
}

void AppendEscaped(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.append("\\x").append(1, kHex[c >> 4]).append(1, kHex[c & 15]);
}

}  // namespace

std::string ShownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    std::uint32_t code = 0;
    const std::size_t length = c >= 0x80 ? Utf8Length(text, i, code) : 0;
    // The C1 controls (U+0080 to U+009F) are escape codes too on a UTF-8 terminal.
    if (length > 0 && code > 0x9F) {
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    const std::size_t bytes = length > 0 ? length : 1;
    for (std::size_t k = 0; k < bytes; ++k) AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
    i += bytes;
  }
  return out;
}

}  // namespace platform
