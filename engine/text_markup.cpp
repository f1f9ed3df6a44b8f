/*
 * Walks the markup from one opening angle bracket to the next, keeping a stack of open colours
 * whose top colours the text being copied. ParseMarkup asks OpeningTag to recognise a tag, which
 * leaves the digits to ParseHexColor, and hands the text in between to SpanBuilder. Whatever fails
 * a check on the way is kept as text.
 */
#include "engine/text_markup.h"

namespace platform {
namespace {

constexpr std::string_view kOpenPrefix = "<color=#";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "RRGGBB" or "RRGGBBAA"; anything else is no colour.
std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha stays at 1 when only six digits are given.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The colour and length of a well-formed opening tag at the start of rest.
std::optional<std::pair<Color, std::size_t>> OpeningTag(std::string_view rest) {
  if (!rest.starts_with(kOpenPrefix)) return std::nullopt;
  const std::size_t end = rest.find('>', kOpenPrefix.size());
  if (end == std::string_view::npos) return std::nullopt;
  const auto color = ParseHexColor(rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size()));
  if (!color) return std::nullopt;
  // With six digits the closing bracket sits at offset 14, so the tag is 15 characters long.
  return std::pair{*color, end + 1};
}

class SpanBuilder {
public:
  void Append(std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    // Joining equal colours means that a stray bracket, appended on its own, does not split the
    // run around it.
    if (spans_.empty() || spans_.back().color != color) spans_.push_back({std::string(), color});
    spans_.back().text += text;
  }
  std::vector<TextSpan> Take() { return std::move(spans_); }

private:
  std::vector<TextSpan> spans_;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup) {
  SpanBuilder spans;
  std::vector<Color> open;
  auto current = [&]() -> std::optional<Color> {
    if (open.empty()) return std::nullopt;
    return open.back();
  };
  std::size_t i = 0;
  while (i < markup.size()) {
    const std::size_t tag = markup.find('<', i);
    if (tag == std::string_view::npos) {
      spans.Append(markup.substr(i), current());
      break;
    }
    spans.Append(markup.substr(i, tag - i), current());
    const std::string_view rest = markup.substr(tag);
    if (const auto opening = OpeningTag(rest)) {
      open.push_back(opening->first);
      i = tag + opening->second;
    } else if (rest.starts_with(kClose) && !open.empty()) {
      open.pop_back();
      i = tag + kClose.size();
    } else {
      // Only the bracket is consumed, so the scan resumes right after it and still finds a valid
      // tag further on.
      spans.Append("<", current());
      i = tag + 1;
    }
  }
  return spans.Take();
}

}  // namespace platform
