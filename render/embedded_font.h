// The game's fonts, compiled in at build time (cmake/game_font.cmake).
#pragma once

#include <span>

namespace render {

// The bytes of TrueType fonts holding the characters the font atlas bakes: the body face for
// labels and running text, the display face for titles and numbers.
std::span<const unsigned char> EmbeddedFont();
std::span<const unsigned char> EmbeddedDisplayFont();

}  // namespace render
