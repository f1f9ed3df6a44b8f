// Excerpt: a piece of outside input made safe to quote in a message: at most a short run of
// it, with anything but plain printable characters written as \xNN, so a long line or
// terminal escape codes never reach the terminal as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// The first `most` bytes of text, escaped, with "..." when cut.
std::string Escaped(std::string_view text, std::size_t most = 40);
// The same between single quotes.
std::string Quoted(std::string_view text, std::size_t most = 40);

}  // namespace app
