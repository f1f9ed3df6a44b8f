// Colour markup in UI texts: splits "<color=#RRGGBB>...</color>" (or #RRGGBBAA) into runs of
// text with their colour, for the renderer. Anything that is not a well-formed colour tag is text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace platform {

struct TextSpan {
  std::string text;
  // Empty: the text's own colour.
  std::optional<Color> color;
  bool operator==(const TextSpan&) const = default;
};

// Tags nest; a colour left open runs to the end, and a closing tag with nothing open is text.
std::vector<TextSpan> ParseMarkup(std::string_view markup);

}  // namespace platform
