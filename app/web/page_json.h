// ReadPageJson: JSON text the page hands the program (the stored save's entries) read into
// nodes, by a reader small enough for the download: numbers come within an ulp or two of the
// nearest double, which brings every float the game stored back exactly.
#pragma once

#include <optional>
#include <string_view>

#include "content/readers/content_node.h"

namespace app {

// Nothing when the text is not one JSON value.
std::optional<content::ContentNode> ReadPageJson(std::string_view text);

}  // namespace app
