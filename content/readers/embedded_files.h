// The content data files compiled into the game, by their path under content/data.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace content {

const std::map<std::string, std::string_view>& EmbeddedFiles();

}  // namespace content
