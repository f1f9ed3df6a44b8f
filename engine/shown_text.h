// ShownText: outside text (a path from the command line or the environment, a key from a save
// file) made safe to print. Control characters, backslashes and bytes that are not UTF-8 are
// written as \xNN, so terminal escape codes in a directory name never reach the terminal.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string ShownText(std::string_view text);

}  // namespace platform
