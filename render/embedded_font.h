// The game's font, compiled in at build time (cmake/game_font.cmake).
#pragma once

#include <span>

namespace render {

// The bytes of a TrueType font holding the characters the font atlas bakes.
std::span<const unsigned char> EmbeddedFont();

}  // namespace render
